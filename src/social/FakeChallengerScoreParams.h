#pragma once

#include <cstdint>

#include "social/ChallengerAdvancement.h"

namespace Product {

// The scores of one challenger slot: where a challenger enters, and how it advances
// while behind the player's best score and while at or above it. Known to the game as
// FakeChallengersManager::FakeChallengerScoreParams.
class FakeChallengerScoreParams {
public:
    // The inclusive range of the score a challenger enters with.
    std::uint32_t minStartingScore = 100;
    std::uint32_t maxStartingScore = 500;
    // Used while the challenger's score is below GameState::Highscore.
    ChallengerAdvancement advancementBehindPlayer{0.6f, 20, 80};
    // Used while it is at or above GameState::Highscore.
    ChallengerAdvancement advancementAheadOfPlayer{0.3f, 5, 30};

    // A uniform whole number from minStartingScore to maxStartingScore, both included.
    std::uint32_t GetStartingScore() const;
    // `currentScore` plus one move of the advancement that fits its place against the
    // current player state's best score. The sum stops at the largest unsigned score
    // instead of wrapping round. A NullValueException when there is no player state.
    std::uint32_t Advance(std::uint32_t currentScore) const;
};

}  // namespace Product
