#include "social/ui/FacebookInviteButton.h"

#include "utils/DebugUtils.h"

namespace Zelkor::Social::UI {

void FacebookInviteButton::OnClick() {
    // Invites go through the network's own request dialog, which this game does not have:
    // the request is only logged.
    Utils::DebugUtils::Log("Invite " + std::string(inviteAppUsers ? "app_users" : "app_non_users") +
                           ": " + title);
}

}  // namespace Zelkor::Social::UI
