/*
 * Ties a button's click to OnClick and its visibility to the log-in state, with a log-out handler
 * held from OnEnable to OnDisable.
 */
#include "social/ui/FacebookActionButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "social/FacebookManager.h"

namespace Zelkor::Social::UI {

void FacebookActionButton::Awake() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The button \"" + gameObject().name() + "\" has no button");
        return;
    }
    button->onClick().Add([this] { OnClick(); });
}

void FacebookActionButton::OnEnable() {
    if (!FacebookManager::LoggedIn()) {
        // Nothing here listens for a log-in, so other code has to activate the object again.
        gameObject().SetActive(false);
        return;
    }
    // A token of 0 means no subscription; the test keeps a repeated call from adding a second
    // handler and losing the first token.
    if (loggedOut_ == 0)
        loggedOut_ = FacebookManager::OnLoggedOut.Add([this] { gameObject().SetActive(false); });
}

void FacebookActionButton::OnDisable() {
    // The handler captures `this`, so it must not stay subscribed after the component is gone.
    if (loggedOut_ != 0) FacebookManager::OnLoggedOut.Remove(loggedOut_);
    loggedOut_ = 0;
}

}  // namespace Zelkor::Social::UI
