#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The shared part "Gui/MenuBackdrop": the desert at sunset that fills the screen behind
// the start, main, settings, statistics and credits menus. It stays in place while the
// player moves between those menus.
class MenuBackdrop {
public:
    static constexpr const char* kName = "MenuBackdrop";
    static constexpr const char* kPath = "Gui/MenuBackdrop";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
