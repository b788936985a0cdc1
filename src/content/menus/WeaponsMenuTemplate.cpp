/*
 * Builds the weapons screen in two steps: the shared shop frame with title and hint, then a
 * carousel 960 wide.
 */
#include "content/menus/WeaponsMenuTemplate.h"

#include "content/menus/ShopCarousel.h"
#include "content/menus/ShopScreen.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

void WeaponsMenuTemplate::Build(Platform::GameObject& root) {
    ShopScreen::Build(root, "Weapons", "Drag to pick your weapon");
    ShopCarousel::Build(root, ShopCarousel::Kind::Weapons, {0, 20}, 960);
}

}  // namespace Content::Menus
