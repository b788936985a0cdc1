#pragma once

#include <string>

#include "social/ui/FacebookActionButton.h"

namespace Zelkor::Social::UI {

// Invites friends to the game through the social network (shown to a logged-in player).
class FacebookInviteButton : public FacebookActionButton {
public:
    // Scene values.
    std::string message;
    std::string title;
    // Friends who already play when set, else friends who do not.
    bool inviteAppUsers = false;

    void OnClick() override;
};

}  // namespace Zelkor::Social::UI
