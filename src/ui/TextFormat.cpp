/*
 * Turns 32-bit integers into text by standard or custom number patterns, and fills composite
 * formats with such numbers. Format scans its items and hands each pattern to FormatNumber, which
 * takes the plain, standard or custom route by the pattern's shape. The custom route splits the
 * pattern into sections, parses the chosen one into tokens and counts, rounds the value with
 * ToFixed and lets Write merge digits and tokens. Values are scaled and rounded as strings of
 * decimal digits, so no floating-point error enters. Nothing is shared between calls, and rejected
 * input leaves through Fail, which throws.
 */
#include "ui/TextFormat.h"

#include <cctype>
#include <limits>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Zelkor::UI {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030 in UTF-8

// Does not return, so a branch that ends in Fail needs no return value, as in the default case of
// FormatStandard.
[[noreturn]] void Fail(std::string_view what, std::string_view format) {
    throw Platform::FormatException(std::string(what) + " \"" + std::string(format) + "\"");
}

// Widens before negating: -2147483648 has no positive 32-bit counterpart, so negating it as an
// int32 would overflow, while here it gives 2147483648.
std::uint64_t Magnitude(std::int32_t value) {
    return value < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))
                     : static_cast<std::uint64_t>(value);
}

// Adds one to a string of decimal digits, growing it on a carry out of the first digit.
void Increment(std::string& digits) {
    // "199" becomes "200" at the first digit that is not '9'. "99" runs out of digits as "00" and
    // gets its '1' below, and so does an empty string, which ToFixed passes when rounding leaves
    // no digits.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// magnitude x 10^exponent rounded half away from zero to `fractionDigits` decimals: the
// integer digits without leading zeros ("" for none) and exactly `fractionDigits` decimals.
struct Fixed {
    std::string integer;
    std::string fraction;
    // An empty integer part is a sufficient test because ToFixed strips leading zeros.
    bool IsZero() const {
        return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Moves the decimal point inside the digit string instead of multiplying; `point` is the index
// where the decimals start. For 1250 with exponent -3 and one decimal, point is 1 and keep is 2;
// the first dropped digit is '5', so "12" becomes "13", giving integer "1" and fraction "3".
Fixed ToFixed(std::uint64_t magnitude, int exponent, int fractionDigits) {
    // Zero starts as no digits, so a positive exponent appends nothing to it and its integer part
    // ends up "".
    std::string all = magnitude == 0 ? std::string() : std::to_string(magnitude);
    std::size_t point;
    if (exponent >= 0) {
        if (!all.empty()) all.append(static_cast<std::size_t>(exponent), '0');
        point = all.size();
    } else {
        const auto shift = static_cast<std::size_t>(-exponent);
        // Pads on the left so that the point cannot fall before the string: 5 with exponent -3
        // becomes "005" with the point at 0.
        if (all.size() < shift) all.insert(0, shift - all.size(), '0');
        point = all.size() - shift;
    }
    const std::size_t keep = point + static_cast<std::size_t>(fractionDigits);
    if (all.size() > keep) {
        // The first dropped digit alone decides. The magnitude carries no sign, so negative values
        // also round away from zero.
        const bool up = all[keep] >= '5';
        all.resize(keep);
        if (up) {
            const std::size_t before = all.size();
            Increment(all);
            // A carry out of the front lengthens the string and the point must move with it: 999
            // with exponent -1 and no decimals goes from "99" to "100", and point from 2 to 3.
            point += all.size() - before;
        }
    } else {
        all.append(keep - all.size(), '0');
    }
    Fixed fixed;
    // Stops at the point, so the leading zeros of a fraction such as "05" survive.
    std::size_t first = 0;
    while (first < point && all[first] == '0') ++first;
    fixed.integer = all.substr(first, point - first);
    fixed.fraction = all.substr(point);
    return fixed;
}

// Thousands groups over a string of digits.
std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        // A comma follows a digit when the digits still to come are a non-zero multiple of three:
        // in "1234567" after '1' (6 left) and after '4' (3 left).
        const std::size_t remaining = digits.size() - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
    return out;
}

// The standard formats: a letter and digits of precision.
bool IsStandard(std::string_view format) {
    // Only a letter followed by nothing but digits qualifies: "D3" does, "D3 pts" goes to the
    // custom route. The casts are needed because the character tests are undefined for negative
    // char values.
    if (format.empty()) return false;
    if (!std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
    }
    return true;
}

// Requires a format that IsStandard accepts: a letter, then digits. The letter's case shows in the
// output of G and X alone.
std::string FormatStandard(std::int32_t value, std::string_view format) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const bool hasPrecision = format.size() > 1;
    // At most two digits may follow the letter, so the conversion below yields 0 to 99 and cannot
    // overflow.
    if (format.size() > 3) Fail("The number format's precision is above 99:", format);
    // -1 marks a missing precision, which N and F must tell apart from an explicit 0: "N" writes
    // two decimals, "N0" none.
    const int precision = hasPrecision ? std::stoi(std::string(format.substr(1))) : -1;
    const std::string sign = value < 0 ? "-" : "";
    const std::uint64_t magnitude = Magnitude(value);
    const std::string digits = std::to_string(magnitude);
    switch (kind) {
        // The width counts digits and not the sign, and the zeros go between the two: -7 in "D3"
        // gives "-007".
        case 'D': {
            const std::size_t width = hasPrecision ? static_cast<std::size_t>(precision) : 0;
            std::string padded = digits;
            if (padded.size() < width) padded.insert(0, width - padded.size(), '0');
            return sign + padded;
        }
        // The value is whole, so the decimals are plain zeros and nothing is rounded; -1234 in "N"
        // gives "-1,234.00".
        case 'N':
        case 'F': {
            const int decimals = hasPrecision ? precision : 2;
            std::string text = sign + (kind == 'N' ? Grouped(digits) : digits);
            if (decimals > 0) text += "." + std::string(static_cast<std::size_t>(decimals), '0');
            return text;
        }
        case 'G': {
            // A precision that is missing, zero or large enough for all the digits leaves the
            // number in plain decimal.
            if (precision <= 0 || static_cast<std::size_t>(precision) >= digits.size()) {
                return sign + digits;
            }
            // Fewer significant digits than the number has: d.ddE+XX.
            std::string mantissa = digits.substr(0, static_cast<std::size_t>(precision));
            // The power of ten of the leading digit. 12345 in "G3" keeps "123" with exponent 4 and
            // gives "1.23E+04".
            int exponent = static_cast<int>(digits.size()) - 1;
            if (digits[static_cast<std::size_t>(precision)] >= '5') {
                const std::size_t before = mantissa.size();
                Increment(mantissa);
                // A carry adds a digit, so the last zero is dropped and the exponent takes over
                // the factor of ten. 9996 in "G3" goes from "999" to "1000" to "100", and gives
                // "1E+04" once trailing zeros are cut.
                if (mantissa.size() > before) {
                    mantissa.pop_back();
                    ++exponent;
                }
            }
            while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
            std::string text = sign + mantissa.substr(0, 1);
            if (mantissa.size() > 1) text += "." + mantissa.substr(1);
            // At least two digits are present on this path, so the exponent is positive and the
            // fixed plus sign holds.
            std::string power = std::to_string(exponent);
            if (power.size() < 2) power.insert(0, 1, '0');
            return text + (format[0] == 'g' ? "e+" : "E+") + power;
        }
        case 'X': {
            static constexpr char kUpper[] = "0123456789ABCDEF";
            static constexpr char kLower[] = "0123456789abcdef";
            const char* table = format[0] == 'x' ? kLower : kUpper;
            // Uses the two's complement bits, so negative values get no sign: -1 gives "FFFFFFFF".
            // The loop runs at least once, which makes zero "0".
            auto bits = static_cast<std::uint32_t>(value);
            std::string text;
            do {
                text.insert(text.begin(), table[bits & 0xF]);
                bits >>= 4;
            } while (bits != 0);
            const std::size_t width = hasPrecision ? static_cast<std::size_t>(precision) : 0;
            if (text.size() < width) text.insert(0, width - text.size(), '0');
            return text;
        }
        default:
            Fail("The number format is not supported:", format);
    }
}

// One section of a custom pattern, split into what it writes: digit places, literal text
// and the decimal point, in pattern order.
struct Token {
    enum class Kind { Zero, Hash, Point, Literal } kind;
    std::string text;  // Literal
};

// What Parse learns about one section. Write walks the tokens in order; digitCount - decimalPos
// tells ToFixed how many decimals to keep, and the two minimums tell Write which zeros must stay.
struct Section {
    std::vector<Token> tokens;
    int digitCount = 0;  // digit places in all
    int decimalPos = 0;  // digit places before the decimal point
    int minInteger = 0;  // integer digits always written
    int minFraction = 0;
    bool grouping = false;
    int scale = 0;  // powers of ten applied to the value
};

// Splits a custom pattern at its unquoted, unescaped ';'.
std::vector<std::string_view> Sections(std::string_view format) {
    // Returns at least one piece, and pieces may be empty. They are views into `format` and must
    // not outlive it. The quote check here covers the whole pattern, and Parse relies on it.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            // Steps over the escaped character, so it can neither split the pattern nor open a
            // quote.
            ++i;
        } else if (c == '\'' || c == '"') {
            const std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos)
                Fail("The number format has an unclosed quote:", format);
            i = end;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// `text` is the section to read and `format` the whole pattern, quoted in errors. Positions are
// counts of digit places met so far, not character indexes. "#,##0.0#" has 6 places, decimalPos 4,
// firstZero 3 and lastZero 5, which makes one required integer digit and one required decimal.
Section Parse(std::string_view text, std::string_view format) {
    Section s;
    int firstZero = std::numeric_limits<int>::max();
    int lastZero = 0;
    int decimalPos = -1;
    int thousandPos = -1;
    int thousandCount = 0;
    // Joins neighbouring literal pieces into one token and copies their text, so tokens do not
    // depend on the pattern's lifetime.
    auto literal = [&s](std::string_view t) {
        if (!s.tokens.empty() && s.tokens.back().kind == Token::Kind::Literal) {
            s.tokens.back().text += t;
        } else {
            s.tokens.push_back({Token::Kind::Literal, std::string(t)});
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '#':
                s.tokens.push_back({Token::Kind::Hash, {}});
                ++s.digitCount;
                break;
            case '0':
                s.tokens.push_back({Token::Kind::Zero, {}});
                if (firstZero == std::numeric_limits<int>::max()) firstZero = s.digitCount;
                ++s.digitCount;
                lastZero = s.digitCount;
                break;
            case '.':
                // The first point counts; later ones are dropped and write nothing.
                if (decimalPos < 0) {
                    decimalPos = s.digitCount;
                    s.tokens.push_back({Token::Kind::Point, {}});
                }
                break;
            case ',':
                // A comma before the first digit place or after the point has no effect. The
                // meaning of the others depends on what follows, so the latest run of adjacent
                // commas is kept in thousandPos and thousandCount until the end.
                if (s.digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == s.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        // Digit places came after the earlier comma, so that one stood between
                        // places and means grouping. The count then restarts for the new run.
                        s.grouping = true;
                    }
                    thousandPos = s.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                // Scales add up as powers of ten, and the sign is still written: 12 in "0%" gives
                // "1200%".
                s.scale += 2;
                literal("%");
                break;
            case '\\':
                if (i + 1 < text.size()) literal(text.substr(++i, 1));
                break;
            case '\'':
            case '"': {
                // The closing quote is certain to exist, because Sections has already rejected
                // unclosed ones.
                const std::size_t end = text.find(c, i + 1);
                literal(text.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case 'E':
            case 'e': {
                // The letter starts an exponent only when a '0' follows, directly or after a sign;
                // otherwise it is ordinary text.
                std::size_t next = i + 1;
                if (next < text.size() && (text[next] == '+' || text[next] == '-')) ++next;
                if (next < text.size() && text[next] == '0') {
                    Fail("Exponent number patterns are not supported:", format);
                }
                literal(text.substr(i, 1));
                break;
            }
            default:
                // Other text is copied byte by byte, which keeps multi-byte characters whole since
                // the pieces are joined. This sign must be matched as a unit because it also
                // scales; the index moves by its size less one, as the loop adds the last step.
                if (text.substr(i).starts_with(kPerMille)) {
                    s.scale += 3;
                    literal(kPerMille);
                    i += kPerMille.size() - 1;
                } else {
                    literal(text.substr(i, 1));
                }
        }
    }
    if (decimalPos < 0) decimalPos = s.digitCount;
    if (thousandPos >= 0) {
        // A run of commas right before the point or the end divides by 1000 for each comma:
        // 1234567 in "0,," gets scale -6 and gives "1". "#,#,," both groups and divides, so
        // 1234567890 gives "1,235".
        if (thousandPos == decimalPos) {
            s.scale -= 3 * thousandCount;
        } else {
            s.grouping = true;
        }
    }
    s.decimalPos = decimalPos;
    // Every place from the first '0' to the point is required, even a '#' among them: "0#" needs
    // two digits, so 5 gives "05".
    s.minInteger = firstZero < decimalPos ? decimalPos - firstZero : 0;
    s.minFraction = lastZero > decimalPos ? lastZero - decimalPos : 0;
    return s;
}

// `number` must be rounded to this section's count of decimal places, since the fraction is
// indexed by place.
std::string Write(const Section& s, const Fixed& number, bool withMinus) {
    std::string integer = number.integer;
    // This padding gives zero its "0" in the pattern "0"; in "#" the integer part stays empty and
    // nothing is written.
    if (static_cast<int>(integer.size()) < s.minInteger) {
        integer.insert(0, static_cast<std::size_t>(s.minInteger) - integer.size(), '0');
    }
    std::string fraction = number.fraction;
    // Zeros beyond the required decimals are cut: 12 in "0.0#" arrives with the fraction "00" and
    // gives "12.0".
    while (static_cast<int>(fraction.size()) > s.minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    const int length = static_cast<int>(integer.size());
    // Commas follow the digit's distance from the end of the number, not the pattern's places, so
    // literals in between do not shift the groups.
    auto digit = [&](int index, std::string& out) {
        out += integer[static_cast<std::size_t>(index)];
        const int remaining = length - 1 - index;
        if (s.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
    };

    std::string out = withMinus ? "-" : "";
    int place = 0;  // digit places met so far
    for (const Token& t : s.tokens) {
        switch (t.kind) {
            case Token::Kind::Literal:
                out += t.text;
                break;
            case Token::Kind::Point:
                // Without integer places the integer digits go before the point.
                if (s.decimalPos == 0) {
                    for (int i = 0; i < length; ++i) digit(i, out);
                }
                // With no decimals left the point vanishes as well: 12 in "0.#" gives "12".
                if (!fraction.empty()) out += '.';
                break;
            case Token::Kind::Zero:
            case Token::Kind::Hash:
                if (place < s.decimalPos) {
                    // Integer places are filled from the right; the first one also takes
                    // the digits that have no place of their own.
                    const int right = s.decimalPos - place;
                    // 12345 in "00-00" has five digits for four places, so the first place writes
                    // '1' and '2', and the result is "123-45".
                    if (place == 0) {
                        for (int i = 0; i < length - right; ++i) digit(i, out);
                    }
                    // A negative index means the number is too short for this place. That happens
                    // only at '#' places before the first '0', which then write nothing.
                    if (length - right >= 0) digit(length - right, out);
                } else {
                    const auto index = static_cast<std::size_t>(place - s.decimalPos);
                    if (index < fraction.size()) out += fraction[index];
                }
                ++place;
                break;
        }
    }
    return out;
}

std::string FormatCustom(std::int32_t value, std::string_view format) {
    const std::vector<std::string_view> sections = Sections(format);
    if (sections.size() > 3) Fail("The number format has more than three sections:", format);
    // Sections are ordered positive, negative, zero. A missing or empty one falls back to the
    // first.
    std::size_t chosen = value < 0 ? 1 : value == 0 ? 2 : 0;
    if (chosen >= sections.size() || sections[chosen].empty()) chosen = 0;
    Section section = Parse(sections[chosen], format);
    Fixed number =
        ToFixed(Magnitude(value), section.scale, section.digitCount - section.decimalPos);
    // A value that rounds to zero is written by the zero section, when there is one.
    if (number.IsZero() && value != 0 && sections.size() == 3 && !sections[2].empty()) {
        section = Parse(sections[2], format);
        number = ToFixed(0, 0, section.digitCount - section.decimalPos);
        chosen = 2;
    }
    // The minus is added only when a negative value uses the first section; a negative section
    // supplies its own sign, so -5 in "0;(0)" gives "(5)". A value rounded to zero gets none.
    const bool withMinus = value < 0 && chosen == 0 && !number.IsZero();
    return Write(section, number, withMinus);
}

}  // namespace

std::string TextFormat::FormatNumber(std::int32_t value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    // Tested before the custom route, so a lone letter is read as a standard format and must be
    // quoted or escaped to be literal text.
    if (IsStandard(format)) return FormatStandard(value, format);
    return FormatCustom(value, format);
}

// Copies text until an item starts, then `p` scans the item while `i` waits at its opening brace.
// "{0,6:N0}" of 1234 formats to "1,234" and is padded to " 1,234".
std::string TextFormat::Format(std::string_view format, std::span<const std::int32_t> args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Fail("The format has a '}' that closes no item:", format);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // A doubled brace must be recognised before the item is parsed, or it would be taken for
        // an item without an index.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // An item: index, optional width, optional pattern.
        std::size_t p = i + 1;
        auto skipSpaces = [&] {
            while (p < format.size() && format[p] == ' ') ++p;
        };
        skipSpaces();
        if (p >= format.size() || !std::isdigit(static_cast<unsigned char>(format[p]))) {
            Fail("The format has an item without an index:", format);
        }
        std::size_t index = 0;
        while (p < format.size() && std::isdigit(static_cast<unsigned char>(format[p]))) {
            index = index * 10 + static_cast<std::size_t>(format[p] - '0');
            // Checked at each digit, so a long run of digits is rejected before the index can
            // overflow.
            if (index > 1000000) Fail("The format has an item index too large:", format);
            ++p;
        }
        skipSpaces();
        long width = 0;
        if (p < format.size() && format[p] == ',') {
            ++p;
            skipSpaces();
            bool left = false;
            if (p < format.size() && format[p] == '-') {
                left = true;
                ++p;
            }
            if (p >= format.size() || !std::isdigit(static_cast<unsigned char>(format[p]))) {
                Fail("The format has an item with a bad width:", format);
            }
            while (p < format.size() && std::isdigit(static_cast<unsigned char>(format[p]))) {
                width = width * 10 + (format[p] - '0');
                if (width > 1000000) Fail("The format has an item width too large:", format);
                ++p;
            }
            if (left) width = -width;
            skipSpaces();
        }
        std::string pattern;
        if (p < format.size() && format[p] == ':') {
            ++p;
            // Doubled braces inside a pattern stand for one, pairing from the left: in "{0:0}}}"
            // the pattern is "0}" and the last brace closes the item. Spaces here belong to the
            // pattern.
            for (;; ++p) {
                if (p >= format.size()) Fail("The format has an unclosed item:", format);
                if (format[p] == '}' || format[p] == '{') {
                    if (p + 1 < format.size() && format[p + 1] == format[p]) {
                        pattern += format[p++];
                        continue;
                    }
                    if (format[p] == '{') Fail("The format has a '{' inside an item:", format);
                    break;
                }
                pattern += format[p];
            }
        }
        // Also stops items with stray characters after the index or width, such as "{0x}".
        if (p >= format.size() || format[p] != '}')
            Fail("The format has an unclosed item:", format);
        if (index >= args.size()) {
            Fail("The format names argument " + std::to_string(index) + " of " +
                     std::to_string(args.size()) + ":",
                 format);
        }
        std::string item = FormatNumber(args[index], pattern);
        // The width is a minimum; a longer item is written in full.
        const auto pad = static_cast<std::size_t>(width < 0 ? -width : width);
        if (item.size() < pad) {
            if (width > 0) {
                item.insert(0, pad - item.size(), ' ');
            } else {
                item.append(pad - item.size(), ' ');
            }
        }
        out += item;
        // Leaves `i` on the closing brace, and the loop's own step moves past it.
        i = p;
    }
    return out;
}

}  // namespace Zelkor::UI
