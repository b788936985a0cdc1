/*
 * Restarts the menu's animation on each showing, provided there is an animator, a daily challenge
 * and a player state.
 */
#include "economy/ui/DailyRewardMenu.h"

#include "economy/DailyChallenge.h"
#include "platform/render/Animator.h"
#include "state/GameState.h"

namespace Product::UI {

using Zelkor::Engagement::DailyChallenge;

void DailyRewardMenu::OnEnable() {
    auto* animator = GetComponent<Platform::Animator>();
    if (animator == nullptr || DailyChallenge::instance == nullptr ||
        !Zelkor::GameState::instance) {
        return;
    }
    // Set before the trigger, so the animation starts with today's flag and not the one from the
    // last showing.
    animator->SetBool(SHOW_GRAND_REWARD,
                      DailyChallenge::GetCurrentDayInCycle() == DailyChallenge::daysInCycle);
    animator->SetTrigger(START_ANIMATION);
}

}  // namespace Product::UI
