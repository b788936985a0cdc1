/*
 * Shields the run-screen widgets from a missing player state or run controller: the numbers are
 * looked up afresh on each call and fall back to 0 or false.
 */
#include "economy/ui/UIStateValues.h"

#include <limits>

#include "gameplay/GameImpl.h"
#include "state/GameState.h"

namespace Product::UI {

const Zelkor::GameState* UIStateValues::State() {
    return Zelkor::GameState::instance.get();
}

GameImpl* UIStateValues::Run() {
    return GameImpl::instance;
}

int UIStateValues::Saturated(std::uint32_t value) {
    // Counts above 2147483647 do not fit an int, so 2147483648 comes back as 2147483647 while 1500
    // passes unchanged.
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    return value > kMax ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

int UIStateValues::StateCount(std::uint32_t Zelkor::GameState::*field) {
    const Zelkor::GameState* state = State();
    return state != nullptr ? Saturated(state->*field) : 0;
}

int UIStateValues::RunScore() {
    // Not const, because score() recomputes and stores the score and may mark the best score as
    // broken.
    GameImpl* run = Run();
    return run != nullptr ? run->score() : 0;
}

int UIStateValues::RunCoins() {
    const GameImpl* run = Run();
    return run != nullptr ? run->coinsEarnedInGame : 0;
}

bool UIStateValues::HighscoreBroken() {
    const GameImpl* run = Run();
    return run != nullptr && run->highscoreBroken();
}

}  // namespace Product::UI
