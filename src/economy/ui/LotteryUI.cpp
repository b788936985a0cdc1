/*
 * Decides whether a group is drawn from the player's gems and what is left to win.
 */
#include "economy/ui/LotteryUI.h"

#include <cstdint>

#include "economy/GameShop.h"
#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

// With the default flags it needs both enough gems and something still to win.
bool LotteryUI::ShouldDraw() {
    const bool enoughGems =
        UIStateValues::StateCount(&Zelkor::GameState::Coins) >= std::int64_t{GameShop::SPIN_PRICE};
    return DrawableBase::ShouldDraw() && enoughGems == showIfHasEnoughGems &&
           GameShop::HasAllWinnables() == showIfHasAllWinnableWeapons;
}

}  // namespace Product::UI
