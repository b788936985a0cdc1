#pragma once

#include "platform/core/Event.h"
#include "ui/DrawableBase.h"

namespace Product::UI {

class FreeCoinsTimerText;

// A group shown only while the free gift is ready (or, with the flag cleared, only while
// it is not). When it is created it finds the gift timer among its parent's descendants and is
// drawn again when that timer runs out, so a panel waiting for the gift changes by itself.
class FreeCoinsUI : public Zelkor::UI::DrawableBase {
public:
    // Scene: shown when (FreeCoinsReadyTime <= now) equals this.
    bool showIfHasFreeCoins = true;

    bool ShouldDraw() override;
    void Awake() override;
    void OnDestroy() override;

private:
    FreeCoinsTimerText* timer_ = nullptr;
    Platform::EventToken timeoutToken_ = 0;
};

}  // namespace Product::UI
