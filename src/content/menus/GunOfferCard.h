#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The offer of a weapon not yet owned ("BuyGunOffer", a button): a pitch, the weapon's
// icon ("GunImage") and name ("GunName"), and its price on a buy strip ("PriceText").
class GunOfferCard {
public:
    static constexpr Platform::Vector2 kSize{176, 232};

    // Under `parent`, its centre at `position` from `parent`'s point `anchor`.
    static Platform::GameObject& Build(Platform::GameObject& parent, Platform::Vector2 anchor,
                                       Platform::Vector2 position);
};

}  // namespace Content::Menus
