#pragma once

#include "ui/DrawableBase.h"

namespace Zelkor::Advertising::UI {

// Content shown only while a rewarded video can be shown (or, with
// `showIfHasRewardedVideo` false, only while none can).
class RewardedVideoUI : public Zelkor::UI::DrawableBase {
public:
    bool showIfHasRewardedVideo = true;

    bool ShouldDraw() override;
};

}  // namespace Zelkor::Advertising::UI
