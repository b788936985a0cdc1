/*
 * Reads the lifetime coin count from the player state, saturated to int, 0 without one.
 */
#include "economy/ui/TotalCoinsEarned.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

int TotalCoinsEarned::GetValue() {
    return UIStateValues::StateCount(&Zelkor::GameState::TotalCoinsEarned);
}

}  // namespace Product::UI
