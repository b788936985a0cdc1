/*
 * Aims the countdown at the free gift's ready time on each showing.
 */
#include "economy/ui/FreeCoinsTimerText.h"

#include "state/GameState.h"

namespace Product::UI {

void FreeCoinsTimerText::OnEnable() {
    TimerText::OnEnable();
    if (!Zelkor::GameState::instance) return;
    timeout = Zelkor::GameState::instance->FreeCoinsReadyTime;
    // Refreshes the text now that the timeout has changed.
    UpdateDisplayedValue();
}

}  // namespace Product::UI
