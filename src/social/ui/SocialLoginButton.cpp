/*
 * Runs an action on a click, signing in to the games service first when that is needed. While a
 * sign-in is pending, two listeners wait for its success or failure, and StopWaiting removes both
 * together.
 */
#include "social/ui/SocialLoginButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "social/GooglePlayManager.h"

namespace Zelkor::Social::UI {

bool SocialLoginButton::GamesAvailable() {
    return GooglePlayManager::instance != nullptr && GooglePlayManager::instance->Service() != nullptr;
}

void SocialLoginButton::Start() {
    // Without the service a sign-in could not succeed, so clicks go straight to SocialAction.
    if (!GamesAvailable()) loginIfNeeded = false;
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The social button \"" + gameObject().name() + "\" has no button");
        return;
    }
    button->onClick().Add([this] { OnClick(); });
}

void SocialLoginButton::OnClick() {
    if (!loginIfNeeded || GooglePlayManager::LoggedIn()) {
        SocialAction();
        return;
    }
    if (GooglePlayManager::instance == nullptr) return;
    // A second click during the wait asks for the log-in again but adds no listeners, so the
    // action runs once.
    if (loggedInToken_ == 0) {
        loggedInToken_ = GooglePlayManager::OnLoggedIn.Add([this] {
            StopWaiting();
            SocialAction();
        });
        failedToken_ = GooglePlayManager::OnLoginFailed.Add([this] { StopWaiting(); });
    }
    GooglePlayManager::instance->Login();
}

void SocialLoginButton::StopWaiting() {
    // A zero token means no listener, which makes this harmless to call twice or from OnDestroy
    // with nothing pending.
    if (loggedInToken_ != 0) GooglePlayManager::OnLoggedIn.Remove(loggedInToken_);
    if (failedToken_ != 0) GooglePlayManager::OnLoginFailed.Remove(failedToken_);
    loggedInToken_ = failedToken_ = 0;
}

void SocialLoginButton::OnDestroy() { StopWaiting(); }

}  // namespace Zelkor::Social::UI
