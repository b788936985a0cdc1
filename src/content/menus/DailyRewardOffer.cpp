/*
 * Decides whether an object is drawn by comparing the state of today's reward with the object's
 * own flag.
 */
#include "content/menus/DailyRewardOffer.h"

#include "economy/DailyChallenge.h"
#include "state/GameState.h"

namespace Content::Menus {

// A missing challenge or game state counts as not waiting, so objects with `showWhileWaiting`
// false are the ones drawn then.
bool DailyRewardOffer::Waiting() {
    return Zelkor::Engagement::DailyChallenge::instance != nullptr && Zelkor::GameState::instance &&
           Zelkor::GameState::instance->FirstVisitToday &&
           Zelkor::GameState::instance->ConsecutiveDailyVisits > 0;
}

bool DailyRewardOffer::ShouldDraw() {
    return DrawableBase::ShouldDraw() && Waiting() == showWhileWaiting;
}

}  // namespace Content::Menus
