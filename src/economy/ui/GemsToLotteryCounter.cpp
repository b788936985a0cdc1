/*
 * Gives the counter the spin price less the player's coins, limited to the range of int.
 */
#include "economy/ui/GemsToLotteryCounter.h"

#include <cstdint>
#include <limits>

#include "economy/GameShop.h"
#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

int GemsToLotteryCounter::GetTarget() {
    // Worked out in 64 bits: 4,000,000,000 coins would give a difference below the smallest int,
    // which is then returned instead.
    const std::int64_t missing = std::int64_t{GameShop::SPIN_PRICE} -
                                 UIStateValues::StateCount(&Zelkor::GameState::Coins);
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    return static_cast<int>(missing > kMax ? kMax : (missing < kMin ? kMin : missing));
}

}  // namespace Product::UI
