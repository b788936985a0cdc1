/*
 * Reads the run count from the player state, saturated to int, 0 without a state.
 */
#include "economy/ui/TotalGamesPlayed.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

int TotalGamesPlayed::GetValue() {
    return UIStateValues::StateCount(&Zelkor::GameState::Games);
}

}  // namespace Product::UI
