#pragma once

#include "economy/ui/GiftTimerRedraw.h"
#include "ui/DrawableBase.h"

namespace Product::UI {

// A group shown while something waits to be taken (the free gift is ready, or there are
// gems enough for a lottery spin), or with the flag cleared only while nothing does. Like
// the gift groups it is drawn again when the gift timer beside it runs out.
class HasOffersUI : public Zelkor::UI::DrawableBase {
public:
    // Scene: shown when (gift ready or Coins >= SPIN_PRICE) equals this.
    bool showIfHasOffers = true;

    // The gift is ready or the wallet pays a spin (false without a player state).
    static bool HasOffers();

    bool ShouldDraw() override;
    void Awake() override;
    void OnDestroy() override;

private:
    GiftTimerRedraw redraw_;
};

}  // namespace Product::UI
