#pragma once

#include <string>

#include "social/ui/FacebookActionButton.h"

namespace Zelkor::Social::UI {

// Shares a post on the social network (shown to a logged-in player).
class FacebookShareButton : public FacebookActionButton {
public:
    // Scene values: the post; `toId` a friend's wall (empty: the player's own).
    std::string link;
    std::string actionName;
    std::string title;
    std::string subTitle;
    std::string postBody;
    std::string pictureURL;
    std::string toId;

    void OnClick() override;
};

}  // namespace Zelkor::Social::UI
