#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zelkor::Utils {

// Text digests as lower-case hexadecimal: the signature of the events (HMAC-SHA256) and
// MD5.
class CryptoUtils {
public:
    // HMAC-SHA256 of `input` encoded as ASCII (every character above 127, and every byte
    // that is not valid UTF-8, becomes one "?" byte) with the key's bytes: 64 digits.
    static std::string EncodeHmac(std::string_view input, std::string_view key);
    static std::string EncodeHmac(std::string_view input, std::span<const std::uint8_t> key);
    // MD5 of the UTF-8 bytes of `input`: 32 digits.
    static std::string EncodeMd5(std::string_view input);

    // `text` as ASCII bytes, as EncodeHmac reads it.
    static std::string ToAscii(std::string_view text);
};

}  // namespace Zelkor::Utils
