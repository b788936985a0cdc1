#pragma once

#include <cstdint>

namespace Platform {

// The program's one random source, seedable for deterministic runs. Unseeded, it starts
// from the operating system's entropy. Not for secrets (ids use a cryptographic source).
class Random {
public:
    static void Seed(std::uint64_t seed);
    // A whole number in [min, max), or min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();
    // 64 raw bits.
    static std::uint64_t Next();
};

}  // namespace Platform
