#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zelkor::Social {

// Invites and shares on the social network. Neither is sent: the game offers them, the
// network is not asked.
class FacebookSocialActions {
public:
    // Does nothing.
    static void Share(const std::string& toId, const std::string& link, const std::string& title,
                      const std::string& subTitle, const std::string& postBody,
                      const std::string& pictureURL, const std::string& actionName);
    // Builds the recipients' filter ("app_users" when `inviteAppUsers`, else
    // "app_non_users") and sends nothing; returns the filter.
    static std::string Invite(const std::string& message, bool inviteAppUsers,
                              const std::string& title, const std::vector<std::string>& to,
                              const std::optional<std::string>& data);
};

}  // namespace Zelkor::Social
