#pragma once

#include "platform/core/Event.h"
#include "social/ui/LoginToggleButton.h"

namespace Zelkor::Social::UI {

// The log-in toggle of the games service (GooglePlayManager); hidden without the manager. With
// `hideWhenLoggedIn` it hides itself once logged in; otherwise it follows log-ins and
// log-outs as they come.
class GooglePlayLoginButton : public LoginToggleButton {
public:
    bool isLoggedIn() const override;
    bool isAvailable() const override;
    void Login() override;
    void Logout() override;

    void Start() override;
    void OnDestroy() override;

private:
    Platform::EventToken loggedIn_ = 0;
    Platform::EventToken loggedOut_ = 0;
};

}  // namespace Zelkor::Social::UI
