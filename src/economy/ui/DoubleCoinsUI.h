#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// A group shown while the player owns double gems (or, with the flag cleared, only while
// they do not): the wallet's "x2" tag.
class DoubleCoinsUI : public Zelkor::UI::DrawableBase {
public:
    // Scene: shown when DoubleCoins equals this.
    bool showIfHasDoubleCoins = true;

    bool ShouldDraw() override;
};

}  // namespace Product::UI
