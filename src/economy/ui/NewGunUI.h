#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// The new-weapon badge: shown while a weapon was just won and not yet looked at
// (GameShop::haveNewGun), or with the flag cleared only while none was.
class NewGunUI : public Zelkor::UI::DrawableBase {
public:
    // Scene: shown when GameShop::haveNewGun equals this.
    bool showIfHaveNewGun = true;

    bool ShouldDraw() override;
};

}  // namespace Product::UI
