#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/StaticAdPopup": a shade over the screen while the static ad (drawn by the ad
// network over everything) is up; "StaticAd" shows the ad of the popup's placement
// (parameter "placement", "GameOver" by default) and closes the popup when the ad closes
// or fails, or at once when there is none.
class StaticAdPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/StaticAdPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
