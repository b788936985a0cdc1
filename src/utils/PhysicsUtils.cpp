#include "utils/PhysicsUtils.h"

namespace Zelkor::Utils {

int PhysicsUtils::ToNumber(std::uint32_t layerMask) {
    int number = 0;
    while (layerMask > 1) {
        layerMask >>= 1;
        ++number;
    }
    return number;
}

}  // namespace Zelkor::Utils
