#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/FacebookLikeUsPopup", the like-us request: "LikeButton" opens the game's page
// on the social network (the social_page_url setting), remembers that it was opened and
// closes it; "LaterButton" only closes it.
class FacebookLikeUsPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/FacebookLikeUsPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
