#pragma once

#include <cstdint>

namespace Product {

// How far a generated challenger moves in one advance step: with probability
// `chanceToAdvance` a uniform whole number from `minAdvancement` to `maxAdvancement`
// (both included), otherwise nothing. Known to the game as
// FakeChallengersManager::ChallengerAdvancement.
class ChallengerAdvancement {
public:
    // 0 to 1. A chance of 1 always moves; 0 moves only when the random value is exactly 0.
    float chanceToAdvance = 0.5f;
    std::uint32_t minAdvancement = 10;
    std::uint32_t maxAdvancement = 50;

    // One move: RandomUtils::RandBool(chanceToAdvance) is drawn first, and only when it
    // holds the size of the move.
    std::uint32_t GetAdvancement() const;

    // A uniform whole number from `min` to `max`, both included (the whole unsigned range
    // too); `min` when `max` is below it.
    static std::uint32_t UniformInclusive(std::uint32_t min, std::uint32_t max);
};

}  // namespace Product
