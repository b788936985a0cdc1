#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zelkor::Utils {

// UTF-8 as the game's texts hold it: one decoder that every text rule shares (JSON
// escapes, 16-bit character counts, ASCII conversion, the state file's repair), so they
// agree on what a character is. Ill-formed input follows the usual decoder rule: each
// maximal part of a sequence that cannot be completed is one replacement character, and
// the byte that broke it starts afresh (so "\xED\xA0\x80", an encoded surrogate half, is
// three replacement characters).
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    struct Character {
        char32_t code = 0;      // REPLACEMENT for an ill-formed part
        std::size_t bytes = 0;  // how many bytes it takes (at least 1)
        bool valid = true;      // false for an ill-formed part
        // Its length in 16-bit units, as .NET counts characters.
        int units() const { return code >= 0x10000 ? 2 : 1; }
    };

    // The character starting at byte `pos` of `text` (pos < text.size()).
    static Character Next(std::string_view text, std::size_t pos);
    // True when `bytes` is well-formed UTF-8.
    static bool IsValid(std::string_view bytes);
    // `bytes` with every ill-formed part replaced by U+FFFD.
    static std::string Repair(std::string_view bytes);
};

}  // namespace Zelkor::Utils
