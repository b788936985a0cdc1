/*
 * Fills buffers from OpenSSL's random generator; the 64-bit numbers and the GUIDs are both built
 * from bytes that Fill delivers. A failure throws, so no caller goes on with a partly filled
 * buffer.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <array>
#include <climits>

#include "platform/core/Exceptions.h"

namespace Platform {

void SecureRandom::Fill(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        std::size_t chunk = out.size() - done;
        // RAND_bytes takes its count as an int, so larger buffers are filled in several rounds.
        if (chunk > static_cast<std::size_t>(INT_MAX)) chunk = static_cast<std::size_t>(INT_MAX);
        if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1) {
            throw IOException("SecureRandom: the system's random source failed");
        }
        done += chunk;
    }
}

std::uint64_t SecureRandom::NextUInt64() {
    std::array<std::uint8_t, 8> bytes{};
    Fill(bytes);
    std::uint64_t value = 0;
    // The first byte ends up as the most significant.
    for (std::uint8_t byte : bytes) value = (value << 8) | byte;
    return value;
}

std::string SecureRandom::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    Fill(bytes);
    // Only the high half is replaced: 0xC7 becomes 0x47 here, and 0x87 under the next line's mask.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Platform
