#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/FacebookLoginGiftPopup", the log-in gift: "FacebookLoginButton" logs in to the
// social network and closes it, "LaterButton" only closes it; "RewardText" tells the gems
// the first log-in pays.
class FacebookLoginGiftPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/FacebookLoginGiftPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
