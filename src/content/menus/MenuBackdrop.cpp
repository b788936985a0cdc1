/*
 * Fills the given root with the backdrop picture and marks it to stay while the player changes
 * menus.
 */
#include "content/menus/MenuBackdrop.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

void MenuBackdrop::Build(Platform::GameObject& root) {
    MenuWidgets::MakeFill(root);
    MenuWidgets::AddImage(root, MenuArt::Backdrop());
    MenuWidgets::KeepBetweenScreens(root);
}

}  // namespace Content::Menus
