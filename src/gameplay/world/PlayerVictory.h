#pragma once

#include <string>

#include "gameplay/world/AnimatedState.h"
#include "gameplay/world/Player.h"

namespace Product::Gameplay {

// The level end was reached: stopped for good, "Victory" once.
class PlayerVictory : public AnimatedState<Player> {
public:
    static PlayerVictory& state();

    PlayerVictory();
    State<Player>* EnterState(Player& player) override;
    State<Player>* OnAnimationComplete(Player& player, const std::string& animation) override;
};

}  // namespace Product::Gameplay
