#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/WeaponsMenu", over the menu backdrop: the title, the wallet, the weapons carousel
// (ShopCarousel: a card per weapon of the catalogue, the name and description of the one
// at the centre) and "BackButton" to the screen the player came from.
class WeaponsMenuTemplate {
public:
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
