#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// The new-suit badge: shown while a suit was just won and not yet looked at
// (GameShop::haveNewSuit), or with the flag cleared only while none was.
class NewSuitUI : public Zelkor::UI::DrawableBase {
public:
    // Scene: shown when GameShop::haveNewSuit equals this.
    bool showIfHaveNewSuit = true;

    bool ShouldDraw() override;
};

}  // namespace Product::UI
