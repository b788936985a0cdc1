#pragma once

#include "gameplay/world/LoopingAnimatedState.h"
#include "gameplay/world/Player.h"

namespace Product::Gameplay {

// Coming down: FALLING_FORCE every physics step until the ground is found. "FallDown"
// looping.
class PlayerFalling : public LoopingAnimatedState<Player> {
public:
    static PlayerFalling& state();

    PlayerFalling();
    State<Player>* OnPhysicsStep(Player& player) override;
};

}  // namespace Product::Gameplay
