/*
 * Either flag is enough, so both must be false to hide it.
 */
#include "economy/ui/NewItemUI.h"

#include "economy/GameShop.h"

namespace Product::UI {

bool NewItemUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && (GameShop::haveNewGun || GameShop::haveNewSuit);
}

}  // namespace Product::UI
