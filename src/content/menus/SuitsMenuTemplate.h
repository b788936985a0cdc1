#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/SuitsMenu", over the menu backdrop: the title, the wallet, the runner ("Runner")
// wearing the suit at the centre of the suits carousel (ShopCarousel) beside it, and
// "BackButton" to the screen the player came from.
class SuitsMenuTemplate {
public:
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
