#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Zelkor::Social::UI {

// A button whose action needs the games service: a click while signed out signs in first
// and runs the action once the sign-in succeeds. Only one sign-in wait is held at a time,
// and a sign-in that fails drops it, so repeated clicks after failures run the action once
// and a later sign-in from elsewhere does not run it.
class SocialLoginButton : public Platform::Component {
public:
    // Sign in before the action when signed out; cleared at start without the service.
    bool loginIfNeeded = true;

    virtual void SocialAction() = 0;

    // The games service's manager and its service exist.
    static bool GamesAvailable();

    // Clears loginIfNeeded without the service and binds the click of the button here.
    void Start() override;
    void OnDestroy() override;

    void OnClick();
    // Whether a click waits for a sign-in.
    bool waitingForLogin() const { return loggedInToken_ != 0; }

private:
    void StopWaiting();

    Platform::EventToken loggedInToken_ = 0;
    Platform::EventToken failedToken_ = 0;
};

}  // namespace Zelkor::Social::UI
