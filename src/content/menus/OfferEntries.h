#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The ways to the store's offers on the main menu:
//   "StarterPackButton"  while the starter-pack offer is open: the pack's chest, its name
//                        and the time left ("TimeText"); it opens StarterPackPopup and
//                        goes away when the offer runs out or the pack is bought
//   "DoubleGemsButton"   beside the wallet while the player does not own double gems; it
//                        opens DoubleGemsPopup and gives way to the wallet's "x2" tag once
//                        they are bought
class OfferEntries {
public:
    static constexpr Platform::Vector2 kStarterPackSize{230, 88};
    static constexpr Platform::Vector2 kDoubleGemsSize{160, 64};

    // Under `parent`, its centre at `position` from `parent`'s point `anchor`.
    static Platform::GameObject& StarterPack(Platform::GameObject& parent, Platform::Vector2 anchor,
                                             Platform::Vector2 position);
    // Under `root`, left of `wallet`; `badge` is the wallet's "x2" tag, shown once bought.
    static Platform::GameObject& DoubleGems(Platform::GameObject& root,
                                            Platform::GameObject& wallet,
                                            Platform::GameObject& badge);
};

}  // namespace Content::Menus
