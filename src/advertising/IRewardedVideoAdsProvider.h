/*
 * Contract for rewarded videos; as the base is virtual, an adapter for several ad kinds still
 * holds one IAdsProvider.
 */
#pragma once

#include "advertising/IAdsProvider.h"

namespace Zelkor::Advertising {

class IRewardedVideoAdsProvider : public virtual IAdsProvider {
public:
    virtual void InitRewardedVideo() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool CanShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace Zelkor::Advertising
