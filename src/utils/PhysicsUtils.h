#pragma once

#include <cstdint>

namespace Zelkor::Utils {

// Physics helpers.
class PhysicsUtils {
public:
    // The index of the highest set bit of a layer mask (how often it halves while above
    // 1): a one-layer mask gives its layer number; 0 and 1 give 0.
    static int ToNumber(std::uint32_t layerMask);
};

}  // namespace Zelkor::Utils
