/*
 * Writes the shared flag that NewGunUI and NewItemUI read.
 */
#include "economy/ui/NewGunSetter.h"

#include "economy/GameShop.h"

namespace Product::UI {

void NewGunSetter::OnDraw() {
    GameShop::haveNewGun = setToTrue;
}

}  // namespace Product::UI
