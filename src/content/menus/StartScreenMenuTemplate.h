#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/StartScreenMenu", the title screen over the menu backdrop:
//   "Title", "Tagline"  the game's name and a line under it
//   "StartButton"       on to the main menu
//   "Version"           the build version, bottom right
class StartScreenMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/StartScreenMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
