/*
 * Closes the offer's button on either of two events, the end of its countdown or the purchase of
 * the pack. Awake finds the timer, and enabling and disabling add and remove the listeners.
 */
#include "economy/ui/StarterPackButton.h"

#include "economy/GameIAP.h"
#include "economy/ui/StarterPackTimerText.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "utils/ComponentUtils.h"

namespace Product::UI {

using Product::InAppPurchase::GameIAP;

void StarterPackButton::Hide() {
    gameObject().SetActive(false);
}

void StarterPackButton::Awake() {
    timer = Zelkor::Utils::ComponentUtils::FindChildComponent<StarterPackTimerText>(
        gameObject(), TIMER_NAME, true);
    if (timer == nullptr) {
        Platform::Log::Warning("The starter-pack button \"" + gameObject().name() +
                               "\" has no timer \"" + TIMER_NAME + "\"");
    }
}

void StarterPackButton::OnEnable() {
    // A zero token means not subscribed, so enabling twice in a row adds no second listener.
    if (timer != nullptr && timeoutToken_ == 0) {
        timeoutToken_ = timer->OnTimeout.Add([this] { Hide(); });
    }
    if (purchaseToken_ == 0)
        purchaseToken_ = GameIAP::OnStarterPackPurchased.Add([this] { Hide(); });
}

void StarterPackButton::OnDisable() {
    // The handlers capture this button, so they must not outlive its shown state; zeroed tokens
    // let the next enable subscribe afresh.
    if (timer != nullptr && timeoutToken_ != 0) timer->OnTimeout.Remove(timeoutToken_);
    timeoutToken_ = 0;
    GameIAP::OnStarterPackPurchased.Remove(purchaseToken_);
    purchaseToken_ = 0;
}

}  // namespace Product::UI
