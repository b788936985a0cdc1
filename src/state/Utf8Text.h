#pragma once

#include <string>
#include <string_view>

namespace Zelkor::State {

// UTF-8 as the game's texts hold it. Texts read from or written to outside files pass
// through Repair, so every text the game keeps or writes is well-formed UTF-8: no
// overlong forms, no encoded surrogate halves, nothing above U+10FFFF.
class Utf8Text {
public:
    // True when `bytes` is well-formed UTF-8.
    static bool IsValid(std::string_view bytes);
    // `bytes` with every ill-formed part replaced by U+FFFD: each maximal part of a
    // sequence that cannot be completed becomes one replacement character, and the byte
    // that broke it starts afresh (the usual decoder rule, so "\xED\xA0\x80", an encoded
    // surrogate half, gives three replacement characters).
    static std::string Repair(std::string_view bytes);
};

}  // namespace Zelkor::State
