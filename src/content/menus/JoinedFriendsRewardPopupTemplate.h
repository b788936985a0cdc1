#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/JoinedFriendsRewardPopup": "FriendsCount" (friends who started playing since the
// last count) and "RewardText" (their gems, paid once when shown), "OkButton" closes it.
class JoinedFriendsRewardPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/JoinedFriendsRewardPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
