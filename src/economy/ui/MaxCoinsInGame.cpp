/*
 * Reads the coin record from the player state, saturated to int, 0 without a state.
 */
#include "economy/ui/MaxCoinsInGame.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

int MaxCoinsInGame::GetValue() {
    return UIStateValues::StateCount(&Zelkor::GameState::MaxCoinsInGame);
}

}  // namespace Product::UI
