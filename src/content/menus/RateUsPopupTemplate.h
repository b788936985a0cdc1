#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/RateUsPopup", the rate-us request: "RateButton" opens the store page (the
// store_url setting), remembers that the game was rated and closes it; "LaterButton"
// only closes it.
class RateUsPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/RateUsPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
