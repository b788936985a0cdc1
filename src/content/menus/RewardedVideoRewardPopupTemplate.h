#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/RewardedVideoRewardPopup", after a rewarded video paid: "RewardText" tells the
// gems paid (the parameter "reward"), "OkButton" closes it.
class RewardedVideoRewardPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/RewardedVideoRewardPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
