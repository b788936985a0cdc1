#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// A group shown in one lottery state: drawn when (Coins >= SPIN_PRICE) equals
// `showIfHasEnoughGems` and GameShop::HasAllWinnables() equals
// `showIfHasAllWinnableWeapons`.
class LotteryUI : public Zelkor::UI::DrawableBase {
public:
    // Scene flags.
    bool showIfHasEnoughGems = true;
    bool showIfHasAllWinnableWeapons = false;

    bool ShouldDraw() override;
};

}  // namespace Product::UI
