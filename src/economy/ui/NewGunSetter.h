#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// Sets the new-weapon badge (GameShop::haveNewGun) to `setToTrue` each time it is drawn,
// so placed in a menu it clears (or raises) the badge whenever that menu is shown.
class NewGunSetter : public Zelkor::UI::DrawableBase {
public:
    // Scene: the value the badge takes.
    bool setToTrue = false;

    void OnDraw() override;
};

}  // namespace Product::UI
