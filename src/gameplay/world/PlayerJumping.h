#pragma once

#include <string>

#include "gameplay/world/AnimatedState.h"
#include "gameplay/world/Player.h"
#include "platform/core/Vector2.h"

namespace Product::Gameplay {

// Rising after a jump: an impulse (and maybe a set velocity) at the start, JUMP_FORCE on
// every physics step and ACTIVE_JUMP_FORCE while the touch is held, up to
// MAX_ACTIVE_JUMP_TIME; falling once the body moves down. "Jump", then "FallUp" looping.
class PlayerJumping : public AnimatedState<Player> {
public:
    static PlayerJumping& state();

    PlayerJumping();
    State<Player>* EnterState(Player& player) override;
    State<Player>* OnPhysicsStep(Player& player) override;
    State<Player>* OnAnimationComplete(Player& player, const std::string& animation) override;

protected:
    // Adds `activeForce` while the touch is held and MAX_ACTIVE_JUMP_TIME has not passed
    // since the jump began; after that the wish is cleared.
    static void ApplyActiveForce(Player& player, Platform::Vector2 activeForce);
};

}  // namespace Product::Gameplay
