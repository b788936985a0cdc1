#pragma once

#include "ui/CounterText.h"

namespace Product::UI {

// The player's gems: counts towards the wallet (GameState.Coins), plus the gems collected
// in this run when `withCurrentGameCoins` is set (for screens shown while a run's gems are
// only credited at its end). 0 without a player state.
class CoinsCounter : public Zelkor::UI::CounterText {
public:
    // Scene: add the run controller's coins of the run.
    bool withCurrentGameCoins = false;

    int GetTarget() override;
};

}  // namespace Product::UI
