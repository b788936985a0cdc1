/*
 * Passes the scene's invitation text and audience to the invite action, leaving the last two
 * arguments empty.
 */
#include "social/ui/FacebookInviteButton.h"

#include "social/FacebookSocialActions.h"

namespace Zelkor::Social::UI {

void FacebookInviteButton::OnClick() {
    FacebookSocialActions::Invite(message, inviteAppUsers, title, {}, std::nullopt);
}

}  // namespace Zelkor::Social::UI
