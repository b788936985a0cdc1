/*
 * Checks the shared flag, which NewGunSetter writes, against its own setting.
 */
#include "economy/ui/NewGunUI.h"

#include "economy/GameShop.h"

namespace Product::UI {

bool NewGunUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && GameShop::haveNewGun == showIfHaveNewGun;
}

}  // namespace Product::UI
