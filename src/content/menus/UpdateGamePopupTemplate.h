#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/UpdateGamePopup", the update request of the remote configuration:
// "UpdateButton" opens the store page (the store_url setting) and closes it,
// "LaterButton" only closes it.
class UpdateGamePopupTemplate {
public:
    static constexpr const char* kPath = "Menus/UpdateGamePopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
