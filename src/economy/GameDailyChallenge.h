#pragma once

#include "economy/DailyChallenge.h"

namespace Product {

// The game's daily rewards: coins go to the player's coins, a weapon or suit becomes owned
// and equipped with its new-item badge raised.
class GameDailyChallenge : public Zelkor::Engagement::DailyChallenge {
protected:
    void _GrantDailyReward() override;
    // A weapon or suit whose full product id the player owns.
    bool IsRewardOwned(const ItemReward& reward) override;
};

}  // namespace Product
