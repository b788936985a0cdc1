#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// Message digests of the published standards: MD5 (RFC 1321), SHA-256 (FIPS 180-4) and
// HMAC (RFC 2104) over SHA-256. Inputs are bytes; a std::string_view holds any bytes,
// zero bytes included. Failures of the crypto library are IOExceptions naming the step.
class Digest {
public:
    using Md5Bytes = std::array<std::uint8_t, 16>;
    using Sha256Bytes = std::array<std::uint8_t, 32>;

    static Md5Bytes Md5(std::string_view bytes);
    static Sha256Bytes Sha256(std::string_view bytes);
    // Any key length, the empty key included (longer keys are hashed first, as the
    // standard says).
    static Sha256Bytes HmacSha256(std::string_view key, std::string_view bytes);

    // Two lower-case hexadecimal digits per byte, most significant digit first.
    static std::string ToHex(std::span<const std::uint8_t> bytes);

    static std::string Md5Hex(std::string_view bytes) { return ToHex(Md5(bytes)); }
    static std::string Sha256Hex(std::string_view bytes) { return ToHex(Sha256(bytes)); }
    static std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
        return ToHex(HmacSha256(key, bytes));
    }
};

}  // namespace Platform
