#pragma once

#include <cstdint>

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The economy's small signs on the home and result screens, each shown only in its state
// of the player's economy:
//   "NewItemButton"  a burst while a won weapon or suit waits to be tried; its text says
//                    which ("NewGunText", "NewSuitText" or "NewItemsText"), and a press
//                    starts a run with it (a run clears the badge)
//   "DoubleGems"     an "x2" tag while the player owns double gems
//   "OffersWaiting"  "Rewards at home!" while the gift is ready or the wallet pays a spin
//   "Milestone"      every `x`-th run: the trophy and the number of runs ("GamesValue")
class EconomyBadges {
public:
    static constexpr float kNewItemSize = 112;
    static constexpr std::uint32_t kMilestoneRuns = 5;

    // Each under `parent`, its centre at `position` from `parent`'s point `anchor`.
    static Platform::GameObject& NewItem(Platform::GameObject& parent, Platform::Vector2 anchor,
                                         Platform::Vector2 position);
    static Platform::GameObject& DoubleGems(Platform::GameObject& parent, Platform::Vector2 anchor,
                                            Platform::Vector2 position);
    static Platform::GameObject& OffersWaiting(Platform::GameObject& parent,
                                               Platform::Vector2 anchor,
                                               Platform::Vector2 position);
    // Anchored with its pivot at `anchor`, sliding in from the left.
    static Platform::GameObject& Milestone(Platform::GameObject& parent, Platform::Vector2 anchor,
                                           Platform::Vector2 position);
};

}  // namespace Content::Menus
