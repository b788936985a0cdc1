/*
 * Draws on the platform's random source for a yes/no chance and for integer and float ranges. The
 * integer range picks between the engine's signed generator and a 64-bit remainder according to
 * the upper bound.
 */
#include "utils/RandomUtils.h"

#include <climits>

namespace Zelkor::Utils {

bool RandomUtils::RandBool(float trueChance) {
    return trueChance >= Platform::Random::Value();
}

std::uint32_t RandomUtils::Range(std::uint32_t minInclusive, std::uint32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The lower bound is already known to be smaller, so both casts keep their values.
    if (maxExclusive <= static_cast<std::uint32_t>(INT_MAX)) {
        return static_cast<std::uint32_t>(Platform::Random::Range(static_cast<int>(minInclusive),
                                                                  static_cast<int>(maxExclusive)));
    }
    // Bounds beyond the engine's signed range: 64 random bits reduced to the span (the bias
    // is below 2^-32).
    const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive) - minInclusive;
    // The remainder is at most span - 1, so the sum stays below `maxExclusive` and cannot wrap.
    return minInclusive + static_cast<std::uint32_t>(Platform::Random::Next() % span);
}

float RandomUtils::Range(float minInclusive, float maxExclusive) {
    return minInclusive + (maxExclusive - minInclusive) * Platform::Random::Value();
}

}  // namespace Zelkor::Utils
