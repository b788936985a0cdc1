/*
 * Works out the number the gem counter runs towards, from the wallet and, if asked for, the coins
 * of the current run.
 */
#include "economy/ui/CoinsCounter.h"

#include <cstdint>
#include <limits>

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

int CoinsCounter::GetTarget() {
    // Added up in 64 bits so that the sum cannot overflow an int; the result is then clamped to
    // the int range.
    std::int64_t coins = UIStateValues::StateCount(&Zelkor::GameState::Coins);
    if (withCurrentGameCoins) coins += UIStateValues::RunCoins();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    return static_cast<int>(coins > kMax ? kMax : (coins < kMin ? kMin : coins));
}

}  // namespace Product::UI
