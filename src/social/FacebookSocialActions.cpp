/*
 * Handles shares and invites without contacting a network: Share has an empty body, and Invite
 * looks only at inviteAppUsers, so its message, title, recipients and data have no effect on the
 * result.
 */
#include "social/FacebookSocialActions.h"

namespace Zelkor::Social {

void FacebookSocialActions::Share(const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&,
                                  const std::string&) {}

std::string FacebookSocialActions::Invite(const std::string&, bool inviteAppUsers,
                                          const std::string&, const std::vector<std::string>&,
                                          const std::optional<std::string>&) {
    return inviteAppUsers ? "app_users" : "app_non_users";
}

}  // namespace Zelkor::Social
