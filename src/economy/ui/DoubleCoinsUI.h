#pragma once

#include "platform/core/Event.h"
#include "ui/DrawableBase.h"

namespace Product::UI {

// A group shown while the player owns double gems (or, with the flag cleared, only while
// they do not): the wallet's "x2" tag, the way to the double-gems offer. While shown it
// is drawn again when double gems are bought, so a group for players without them goes
// away at once.
class DoubleCoinsUI : public Zelkor::UI::DrawableBase {
public:
    // Scene: shown when DoubleCoins equals this.
    bool showIfHasDoubleCoins = true;

    bool ShouldDraw() override;
    // Listens to the double-gems purchase while shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::EventToken purchaseToken_ = 0;
};

}  // namespace Product::UI
