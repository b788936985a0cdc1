/*
 * Pays out the daily reward when the button beside this component is clicked. Awake binds the
 * click to Grant, which checks the shared game state, has DailyChallenge grant the reward, then
 * marks the day as collected and saves. The FirstVisitToday flag is what stops a second payout.
 */
#include "economy/ui/GrantDailyRewardButton.h"

#include "economy/DailyChallenge.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Zelkor::Engagement::UI {

void GrantDailyRewardButton::Awake() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("GrantDailyRewardButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    button->onClick().Add([this] { Grant(); });
}

bool GrantDailyRewardButton::Grant() {
    if (!GameState::instance || DailyChallenge::instance == nullptr) return false;
    GameState& state = *GameState::instance;
    // Today's reward is offered once: the first visit of the day, until collected.
    if (!state.FirstVisitToday || state.ConsecutiveDailyVisits == 0) return false;
    DailyChallenge::GrantDailyReward();
    // The first test keeps the modulo from dividing by zero. With a cycle of 7 days, visits 7 and
    // 14 choose new rewards, while visit 8 leaves 1 and does not.
    if (DailyChallenge::daysInCycle > 0 &&
        state.ConsecutiveDailyVisits % static_cast<std::uint32_t>(DailyChallenge::daysInCycle) ==
            0) {
        DailyChallenge::ChooseRewards();
    }
    // Cleared before the save, so the stored state already counts the day as collected.
    state.FirstVisitToday = false;
    GameStateManager::Save();
    return true;
}

}  // namespace Zelkor::Engagement::UI
