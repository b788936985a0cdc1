#pragma once

#include "gameplay/world/Player.h"
#include "gameplay/world/PlayerJumping.h"

namespace Product::Gameplay {

// A jump up something in front: CLIMB_FORCE while the push checker still finds it,
// AFTER_CLIMB_FORCE (and no more held boost) once the way is free.
class PlayerClimbing : public PlayerJumping {
public:
    static PlayerClimbing& state();

    State<Player>* EnterState(Player& player) override;
    State<Player>* OnPhysicsStep(Player& player) override;
};

}  // namespace Product::Gameplay
