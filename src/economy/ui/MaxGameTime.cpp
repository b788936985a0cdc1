/*
 * Hands the base text the recorded seconds, saturated to int, 0 without a state.
 */
#include "economy/ui/MaxGameTime.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

int MaxGameTime::GetTimeInSeconds() {
    return UIStateValues::StateCount(&Zelkor::GameState::MaxSecondsInGame);
}

}  // namespace Product::UI
