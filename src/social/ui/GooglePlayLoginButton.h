#pragma once

#include "social/GooglePlayManager.h"
#include "social/ui/ServiceLoginButton.h"

namespace Zelkor::Social::UI {

// The games service's log-in toggle (GooglePlayManager); its log-out is the manager's.
class GooglePlayLoginButton : public ServiceLoginButton<GooglePlayManager> {};

}  // namespace Zelkor::Social::UI
