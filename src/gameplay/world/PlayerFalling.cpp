/*
 * Applies the falling force until isGrounded() holds, then hands over to PlayerRunning.
 */
#include "gameplay/world/PlayerFalling.h"

#include "gameplay/world/PlayerRunning.h"
#include "platform/physics/Rigidbody2D.h"

namespace Product::Gameplay {

PlayerFalling& PlayerFalling::state() {
    static PlayerFalling instance;
    return instance;
}

PlayerFalling::PlayerFalling() : LoopingAnimatedState<Player>("FallDown") {}

State<Player>* PlayerFalling::OnPhysicsStep(Player& player) {
    // PlayerRunning recognises this state in player.state and plays "Land"; the landing step adds
    // no falling force.
    if (player.isGrounded()) return PlayerRunning::state().EnterState(player);
    if (player.body != nullptr) player.body->AddForce(player.FALLING_FORCE);
    return this;
}

}  // namespace Product::Gameplay
