#pragma once

#include "social/FacebookManager.h"
#include "social/ui/ServiceLoginButton.h"

namespace Zelkor::Social::UI {

// The social network's log-in toggle ("Log in" / "Log out" of FacebookManager).
class FacebookLoginButton : public ServiceLoginButton<FacebookManager> {};

}  // namespace Zelkor::Social::UI
