/*
 * Starts and sustains the climb up an obstacle. EnterState gives the opening push and stamps
 * jumpStartTime, which the inherited ApplyActiveForce later reads to time the held boost.
 * OnPhysicsStep then picks its force from isPushing() and passes control to PlayerFalling once the
 * body descends.
 */
#include "gameplay/world/PlayerClimbing.h"

#include "gameplay/world/PlayerFalling.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"

namespace Product::Gameplay {

PlayerClimbing& PlayerClimbing::state() {
    static PlayerClimbing instance;
    return instance;
}

State<Player>* PlayerClimbing::EnterState(Player& player) {
    if (player.destroyed) return player.state;
    if (player.body != nullptr) {
        player.body->AddForce(player.CLIMB_IMPULSE, Platform::ForceMode2D::Impulse);
        // A zero CLIMB_VELOCITY leaves the velocity to the impulse alone.
        if (player.CLIMB_VELOCITY != Platform::Vector2{})
            player.body->SetVelocity(player.CLIMB_VELOCITY);
    }
    player.jumpStartTime = static_cast<float>(Platform::Time::time());
    AnimatedState<Player>::EnterState(player);
    Player::OnJump.Raise();
    return this;
}

State<Player>* PlayerClimbing::OnPhysicsStep(Player& player) {
    if (player.body == nullptr) return this;
    if (player.body->velocity().y < 0) return PlayerFalling::state().EnterState(player);
    if (player.isPushing()) {
        player.body->AddForce(player.CLIMB_FORCE);
    } else {
        // Clearing the wish before ApplyActiveForce makes that call return at once, so the boost
        // stops in this same step.
        player.wantsToJump = false;
        player.body->AddForce(player.AFTER_CLIMB_FORCE);
    }
    ApplyActiveForce(player, player.ACTIVE_CLIMB_FORCE);
    return this;
}

}  // namespace Product::Gameplay
