#pragma once

#include "advertising/AdsConfig.h"
#include "advertising/IAdsProvider.h"

namespace Zelkor::Advertising {

class IStaticAdsProvider : public virtual IAdsProvider {
public:
    // A click on the ad counts as closing it.
    virtual bool clickClosesStaticAd() const = 0;
    virtual void InitStaticAd(AdsConfig::Placement placement) = 0;
    virtual void LoadStaticAd() = 0;
    virtual bool CanShowStaticAd() = 0;
    virtual void ShowStaticAd() = 0;
    virtual void DestroyStaticAd() = 0;
};

}  // namespace Zelkor::Advertising
