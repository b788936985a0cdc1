/*
 * Draws all numbers from one shared Mersenne Twister engine, so seeding it fixes the sequence for
 * every method here.
 */
#include "platform/core/Random.h"

#include <random>

namespace Platform {

namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

std::uint64_t Random::Next() {
    return Engine()();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both bounds, so Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<long long> dist(min, static_cast<long long>(max) - 1);
    return static_cast<int>(dist(Engine()));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    // The shift keeps the top 24 bits, 0 to 16777215.
    return static_cast<float>(static_cast<double>(Next() >> 40) / static_cast<double>(kSteps));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace Platform
