/*
 * Turns text into digests, handing the hashing to Platform::Digest. Both EncodeHmac forms meet in
 * the string_view one, which reduces the input, but not the key, to ASCII first.
 */
#include "utils/CryptoUtils.h"

#include "platform/crypto/Digest.h"
#include "utils/Utf8.h"

namespace Zelkor::Utils {

std::string CryptoUtils::ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ascii.push_back(text[i]);
            ++i;
        } else {
            ascii.push_back('?');
            // Skips the whole sequence, so a two-byte character gives one "?", not two.
            i += Utf8::Next(text, i).bytes;
        }
    }
    return ascii;
}

std::string CryptoUtils::EncodeHmac(std::string_view input, std::string_view key) {
    // The key goes first here, the reverse of this method's own order.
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
