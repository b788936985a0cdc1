#pragma once

#include "economy/ui/PurchaseWithCoinsButton.h"
#include "ui/IDrawable.h"

namespace Product::UI {

// The lottery's spin: a coins purchase at the shop's spin price that, once paid, plays the
// run controller's lottery and hides itself. With every winnable weapon owned there is
// nothing to win: the spin is not bought at all (no coins, statistics or purchase events
// change) and the player goes back to the main menu, as a refunded spin does. Always
// drawn; drawing shows it again.
class StartLotteryButton : public PurchaseWithCoinsButton, public Zelkor::UI::IDrawable {
public:
    // Base set-up, and the price from GameShop::SPIN_PRICE.
    void Awake() override;
    void OnClick() override;
    // GameImpl::PlayLottery, then the button hides.
    void OnPurchased() override;

    bool ShouldDraw() override { return true; }
    void OnDraw() override;
};

}  // namespace Product::UI
