/*
 * Holds while a player state exists and still marks today's first visit.
 */
#include "economy/ui/DailyRewardConditionalMenuButton.h"

#include "state/GameState.h"

namespace Zelkor::Engagement::UI {

bool DailyRewardConditionalMenuButton::Condition() {
    return GameState::instance && GameState::instance->FirstVisitToday;
}

}  // namespace Zelkor::Engagement::UI
