#pragma once

#include <cstdint>
#include <string>

namespace Zelkor {

// Number texts for prices, rewards and levels.
class Utilities {
public:
    // The number with a comma between groups of thousands and no decimals, whatever the
    // device's culture ("#,0"): 1234 gives "1,234", -1500 gives "-1,500".
    static std::string ToCommaDelimitedString(std::int32_t number);
};

}  // namespace Zelkor
