/*
 * Decodes UTF-8 one character at a time, and builds validation and repair on that single decoder.
 * Both walk the text by the byte count the decoder returns, which is at least 1 even for
 * ill-formed input, so their loops always advance.
 */
#include "utils/Utf8.h"

namespace Zelkor::Utils {

namespace {
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
}

Utf8::Character Utf8::Next(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80;  // allowed range of the second byte
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms; like stray continuation
    // bytes, they fall to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogate halves
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {REPLACEMENT, 1, false};
    }
    for (std::size_t n = 1; n < length; ++n) {
        const std::size_t i = pos + n;
        if (i >= text.size()) return {REPLACEMENT, n, false};
        const unsigned char next = byte(i);
        // Only the second byte has a narrowed range; later ones accept any continuation byte.
        const unsigned char min = n == 1 ? low : 0x80;
        const unsigned char max = n == 1 ? high : 0xBF;
        // The breaking byte is not counted, so decoding resumes on it: E2 82 followed by "A" gives
        // one replacement of 2 bytes, then "A".
        if (next < min || next > max) return {REPLACEMENT, n, false};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length, true};
}

bool Utf8::IsValid(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Character c = Next(bytes, pos);
        if (!c.valid) return false;
        pos += c.bytes;
    }
    return true;
}

std::string Utf8::Repair(std::string_view bytes) {
    if (IsValid(bytes)) return std::string(bytes);
    std::string out;
    // A single bad byte grows to three, so the text may still outgrow this reserve.
    out.reserve(bytes.size() + 8);
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Character c = Next(bytes, pos);
        if (c.valid) {
            out.append(bytes.substr(pos, c.bytes));
        } else {
            out += kReplacementBytes;
        }
        pos += c.bytes;
    }
    return out;
}

}  // namespace Zelkor::Utils
