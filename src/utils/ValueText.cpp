/*
 * Turns a null C text into an empty string, because constructing std::string from null is
 * undefined.
 */
#include "utils/ValueText.h"

namespace Zelkor::Utils {

std::string ValueText::CText(const char* text) {
    return text == nullptr ? std::string() : std::string(text);
}

}  // namespace Zelkor::Utils
