#pragma once

#include "gameplay/world/LoopingAnimatedState.h"
#include "gameplay/world/Player.h"

namespace Product::Gameplay {

// Waiting at the start: motor off, the wheel held still, "Sneaking" looping.
class PlayerSneaking : public LoopingAnimatedState<Player> {
public:
    static PlayerSneaking& state();

    PlayerSneaking();
    State<Player>* EnterState(Player& player) override;
};

}  // namespace Product::Gameplay
