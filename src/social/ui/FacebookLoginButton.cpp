/*
 * Connects the log-in toggle to FacebookManager. State queries and clicks go to the manager, and
 * the handlers added in Start keep the button in step with it until OnDestroy.
 */
#include "social/ui/FacebookLoginButton.h"

#include "social/FacebookManager.h"

namespace Zelkor::Social::UI {

bool FacebookLoginButton::isLoggedIn() const {
    return FacebookManager::LoggedIn();
}

bool FacebookLoginButton::isAvailable() const {
    return FacebookManager::instance != nullptr;
}

void FacebookLoginButton::Login() {
    // Without a manager the click does nothing.
    if (FacebookManager::instance != nullptr) FacebookManager::instance->Login();
}

void FacebookLoginButton::Logout() {
    if (FacebookManager::instance != nullptr) FacebookManager::instance->Logout();
}

void FacebookLoginButton::Start() {
    LoginToggleButton::Start();
    // A button that disappears on log-in needs no image update, so it subscribes to that one
    // event; the other kind redraws on both.
    if (hideWhenLoggedIn) {
        loggedIn_ = FacebookManager::OnLoggedIn.Add([this] { Disable(); });
    } else {
        loggedIn_ = FacebookManager::OnLoggedIn.Add([this] { RefreshImage(); });
        loggedOut_ = FacebookManager::OnLoggedOut.Add([this] { RefreshImage(); });
    }
}

void FacebookLoginButton::OnDestroy() {
    // The handlers capture `this` and must be removed before the button goes; a zero token marks a
    // subscription that was not made.
    if (loggedIn_ != 0) FacebookManager::OnLoggedIn.Remove(loggedIn_);
    if (loggedOut_ != 0) FacebookManager::OnLoggedOut.Remove(loggedOut_);
    loggedIn_ = loggedOut_ = 0;
}

}  // namespace Zelkor::Social::UI
