/*
 * Contract for offer walls; virtual inheritance lets an adapter for several ad kinds keep one
 * IAdsProvider base.
 */
#pragma once

#include "advertising/IAdsProvider.h"

namespace Zelkor::Advertising {

class IOfferWallProvider : public virtual IAdsProvider {
public:
    virtual void InitOfferWall() = 0;
    virtual bool CanShowOfferWall() = 0;
    virtual void ShowOfferWall() = 0;
};

}  // namespace Zelkor::Advertising
