/*
 * Connects a log-in toggle to GooglePlayManager: queries and actions go to the manager, and its
 * events update the button between Start and OnDestroy.
 */
#include "social/ui/GooglePlayLoginButton.h"

#include "social/GooglePlayManager.h"

namespace Zelkor::Social::UI {

bool GooglePlayLoginButton::isLoggedIn() const {
    return GooglePlayManager::LoggedIn();
}

bool GooglePlayLoginButton::isAvailable() const {
    return GooglePlayManager::instance != nullptr;
}

void GooglePlayLoginButton::Login() {
    if (GooglePlayManager::instance != nullptr) GooglePlayManager::instance->Login();
}

void GooglePlayLoginButton::Logout() {
    if (GooglePlayManager::instance != nullptr) GooglePlayManager::instance->Logout();
}

void GooglePlayLoginButton::Start() {
    LoginToggleButton::Start();
    // A button that disables itself on log-in doesn't listen for log-out, so loggedOut_ stays 0.
    if (hideWhenLoggedIn) {
        loggedIn_ = GooglePlayManager::OnLoggedIn.Add([this] { Disable(); });
    } else {
        loggedIn_ = GooglePlayManager::OnLoggedIn.Add([this] { RefreshImage(); });
        loggedOut_ = GooglePlayManager::OnLoggedOut.Add([this] { RefreshImage(); });
    }
}

void GooglePlayLoginButton::OnDestroy() {
    // The handlers capture this, so they must go with the button; 0 marks a subscription not made.
    if (loggedIn_ != 0) GooglePlayManager::OnLoggedIn.Remove(loggedIn_);
    if (loggedOut_ != 0) GooglePlayManager::OnLoggedOut.Remove(loggedOut_);
    loggedIn_ = loggedOut_ = 0;
}

}  // namespace Zelkor::Social::UI
