#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Platform {

// Random bytes from the operating system's cryptographic source (the kernel's getrandom,
// through OpenSSL's generator), for ids that must differ between installs. It has no seed
// and never touches the game's seedable Random, so a fixed --seed leaves ids unique.
// A source that cannot deliver is an IOException.
class SecureRandom {
public:
    static void Fill(std::span<std::uint8_t> out);
    static std::uint64_t NextUInt64();
    // A random (version 4, RFC 4122 variant) GUID as text: 32 lower-case hexadecimal digits
    // in groups of 8-4-4-4-12 joined by hyphens.
    static std::string NewGuid();
};

}  // namespace Platform
