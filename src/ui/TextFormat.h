#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zelkor::UI {

// Whole numbers in the number patterns and composite formats the screens' texts use,
// written the same on every device culture (',' groups thousands, '.' is the decimal
// point). A pattern or format this class cannot read is a Platform::FormatException that
// quotes it.
class TextFormat {
public:
    // `value` in the number pattern `format`:
    //   ""                       plain decimal ("-1500")
    //   D[n], d[n]               decimal with at least n digits ("D3": "007")
    //   N[n], n[n]               thousands groups and n decimals, 2 by default ("N0": "1,234")
    //   F[n], f[n]               n decimals, 2 by default ("F1": "12.0")
    //   G[n], g[n]               general: plain decimal, or d.ddE+XX when n significant
    //                            digits are fewer than the number's
    //   X[n], x[n]               hexadecimal of the 32-bit value, at least n digits
    //   any other text           a custom pattern: '0' a digit or zero, '#' a digit if any,
    //                            '.' the decimal point, ',' between digit places groups
    //                            thousands and before the point (or the end) divides by 1000,
    //                            '%' multiplies by 100, '\' escapes the next character, text
    //                            in '...' or "..." is literal, ';' separates the sections for
    //                            positive, negative and zero values; other characters are
    //                            literal ("#,0": "1,234"; "00": "05"; "+#;-#;0": "+5").
    // Precisions run from 0 to 99. Rounding is half away from zero. Exponent patterns
    // ("0E+0") are not supported.
    static std::string FormatNumber(std::int32_t value, std::string_view format);

    // Composite formatting: each item "{index[,width][:pattern]}" of `format` becomes
    // argument `index` in `pattern` (FormatNumber), padded with spaces to `width`
    // characters (on the left; on the right for a negative width); "{{" and "}}" are
    // literal braces. "{1}:{0:00}" of (5, 2) gives "2:05". An index beyond the arguments
    // is a FormatException.
    static std::string Format(std::string_view format, std::span<const std::int32_t> args);
};

}  // namespace Zelkor::UI
