#include "economy/ui/StarterPackTimerText.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"
#include "utils/TimeUtils.h"

namespace Product::UI {

void StarterPackTimerText::OnEnable() {
    const Zelkor::GameState* state = UIStateValues::State();
    timeout = state != nullptr ? state->StarterPackTimeout : 0;
    // Ended here the timeout would reach its listeners in the middle of the screen's
    // activation; the drawing that follows raises it.
    if (timeout <= Zelkor::Utils::TimeUtils::NowUnixTimestamp()) timeout = 0;
    TimerText::OnEnable();
}

bool StarterPackTimerText::ShouldDraw() {
    return true;
}

void StarterPackTimerText::OnDraw() {
    // A countdown still running raises its timeout itself if it has just run out.
    if (timeout == 0) {
        InitiateTimeout();
    } else {
        GetTimeInSeconds();
    }
}

}  // namespace Product::UI
