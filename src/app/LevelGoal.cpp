/*
 * Compares the current game state with the goal on each update; while there is no state, it keeps
 * waiting.
 */
#include "app/LevelGoal.h"

#include "platform/scene/Runtime.h"
#include "state/GameState.h"

namespace App {

void LevelGoal::Update() {
    const auto& state = Zelkor::GameState::instance;
    if (state != nullptr && static_cast<long long>(state->LastLevel) >= level) {
        Platform::Runtime::Current().Quit();
    }
}

}  // namespace App
