#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/ExitPopup", opened by the back key when nothing else takes it: a shade (a tap on
// it closes the popup) and the panel "Panel" (title "Leave the game?") with
//   "ExitNoButton"   closes the popup
//   "ExitYesButton"  quits the game
class ExitPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/ExitPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
