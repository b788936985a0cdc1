#include "utils/CryptoUtils.h"

#include "platform/crypto/Digest.h"

namespace Zelkor::Utils {

namespace {

// The UTF-8 length of the character starting at byte `i`; a malformed sequence (its
// longest valid-looking start) counts as one character.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int continuation = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < continuation; ++k, ++j) {
        if (j >= text.size()) return j - i;
        const auto byte = static_cast<unsigned char>(text[j]);
        if (byte < low || byte > high) return j - i;
        low = 0x80;
        high = 0xBF;
    }
    return j - i;
}

}  // namespace

std::string CryptoUtils::ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ascii.push_back(text[i]);
            ++i;
        } else {
            ascii.push_back('?');
            i += CharacterLength(text, i);
        }
    }
    return ascii;
}

std::string CryptoUtils::EncodeHmac(std::string_view input, std::string_view key) {
    return Platform::Digest::HmacSha256Hex(key, ToAscii(input));
}

std::string CryptoUtils::EncodeHmac(std::string_view input, std::span<const std::uint8_t> key) {
    return EncodeHmac(input,
                      std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
}

std::string CryptoUtils::EncodeMd5(std::string_view input) {
    return Platform::Digest::Md5Hex(input);
}

}  // namespace Zelkor::Utils
