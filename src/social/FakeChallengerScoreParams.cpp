/*
 * Draws a challenger's first score and works out its next one from the player's best score, which
 * it reads but does not change.
 */
#include "social/FakeChallengerScoreParams.h"

#include <limits>

#include "platform/core/Exceptions.h"
#include "state/GameState.h"

namespace Product {

std::uint32_t FakeChallengerScoreParams::GetStartingScore() const {
    return ChallengerAdvancement::UniformInclusive(minStartingScore, maxStartingScore);
}

std::uint32_t FakeChallengerScoreParams::Advance(std::uint32_t currentScore) const {
    const auto& state = Zelkor::GameState::instance;
    if (!state) {
        throw Platform::NullValueException("A challenger cannot advance without a player state.");
    }
    const ChallengerAdvancement& advancement =
        currentScore < state->Highscore ? advancementBehindPlayer : advancementAheadOfPlayer;
    const std::uint32_t move = advancement.GetAdvancement();
    // Comparing with the room left avoids an unsigned sum that wraps: at 4294967290 the room is 5,
    // so a move of 20 gives 4294967295.
    const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - currentScore;
    return move > room ? std::numeric_limits<std::uint32_t>::max() : currentScore + move;
}

}  // namespace Product
