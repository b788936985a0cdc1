/*
 * Shows its content according to whether the availability of a rewarded video matches a flag.
 */
#include "advertising/ui/RewardedVideoUI.h"

#include "advertising/Ads.h"

namespace Zelkor::Advertising::UI {

bool RewardedVideoUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && Ads::CanShowRewardedVideo() == showIfHasRewardedVideo;
}

}  // namespace Zelkor::Advertising::UI
