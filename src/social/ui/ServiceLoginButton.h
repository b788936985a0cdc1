#pragma once

#include "platform/core/Event.h"
#include "social/ui/LoginToggleButton.h"

namespace Zelkor::Social::UI {

// The log-in toggle of one online service's manager `Manager` (its static `instance`,
// LoggedIn(), OnLoggedIn and OnLoggedOut; Login() and Logout()); hidden without the
// manager. With `hideWhenLoggedIn` it hides itself once logged in; otherwise it follows
// log-ins and log-outs as they come.
template <class Manager>
class ServiceLoginButton : public LoginToggleButton {
public:
    bool isLoggedIn() const override { return Manager::LoggedIn(); }
    bool isAvailable() const override { return Manager::instance != nullptr; }
    void Login() override {
        if (Manager::instance != nullptr) Manager::instance->Login();
    }
    void Logout() override {
        if (Manager::instance != nullptr) Manager::instance->Logout();
    }

    void Start() override {
        LoginToggleButton::Start();
        if (hideWhenLoggedIn) {
            loggedIn_ = Manager::OnLoggedIn.Add([this] { Disable(); });
        } else {
            loggedIn_ = Manager::OnLoggedIn.Add([this] { RefreshImage(); });
            loggedOut_ = Manager::OnLoggedOut.Add([this] { RefreshImage(); });
        }
    }
    void OnDestroy() override {
        if (loggedIn_ != 0) Manager::OnLoggedIn.Remove(loggedIn_);
        if (loggedOut_ != 0) Manager::OnLoggedOut.Remove(loggedOut_);
        loggedIn_ = loggedOut_ = 0;
    }

private:
    Platform::EventToken loggedIn_ = 0;
    Platform::EventToken loggedOut_ = 0;
};

}  // namespace Zelkor::Social::UI
