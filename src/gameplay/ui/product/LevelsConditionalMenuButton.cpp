/*
 * Chooses the conditional menu from LastLevel 2 upwards; without a game state the answer is false.
 */
#include "gameplay/ui/product/LevelsConditionalMenuButton.h"

#include "state/GameState.h"

namespace Product::UI {

bool LevelsConditionalMenuButton::Condition() {
    const auto& state = Zelkor::GameState::instance;
    return state != nullptr && state->LastLevel > 1;
}

}  // namespace Product::UI
