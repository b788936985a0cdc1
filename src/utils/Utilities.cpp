/*
 * Formats an integer with comma-separated thousands, independently of any locale.
 */
#include "utils/Utilities.h"

namespace Zelkor {

std::string Utilities::ToCommaDelimitedString(std::int32_t number) {
    // Negating the smallest 32-bit value would overflow in 32 bits.
    const std::int64_t wide = number;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string text = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234, three digits remain at i = 1, giving "1,234".
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace Zelkor
