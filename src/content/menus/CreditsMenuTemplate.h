#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/CreditsMenu", over the menu backdrop: the panel "Panel" (title "Credits") with
// the credit lines ("Lines") and "BackButton" under it.
class CreditsMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/CreditsMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
