/*
 * Carries a jump from take-off to the top of its arc. EnterState launches the body and stamps
 * jumpStartTime; OnPhysicsStep adds the steady force and, through ApplyActiveForce, the timed
 * boost until the vertical velocity turns negative and PlayerFalling takes over. PlayerClimbing
 * reuses the animation handling and the boost timer.
 */
#include "gameplay/world/PlayerJumping.h"

#include "gameplay/world/PlayerFalling.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"

namespace Product::Gameplay {

PlayerJumping& PlayerJumping::state() {
    static PlayerJumping instance;
    return instance;
}

PlayerJumping::PlayerJumping() : AnimatedState<Player>("Jump", nullptr) {}

State<Player>* PlayerJumping::EnterState(Player& player) {
    if (player.destroyed) return player.state;
    if (player.body != nullptr) {
        player.body->AddForce(player.JUMP_IMPULSE, Platform::ForceMode2D::Impulse);
        if (player.JUMP_VELOCITY != Platform::Vector2{})
            player.body->SetVelocity(player.JUMP_VELOCITY);
    }
    player.jumpStartTime = static_cast<float>(Platform::Time::time());
    Player::OnJump.Raise();
    return AnimatedState<Player>::EnterState(player);
}

State<Player>* PlayerJumping::OnPhysicsStep(Player& player) {
    if (player.body == nullptr) return this;
    // The test is strict, so a body exactly at rest vertically still counts as rising.
    if (player.body->velocity().y < 0) return PlayerFalling::state().EnterState(player);
    player.body->AddForce(player.JUMP_FORCE);
    ApplyActiveForce(player, player.ACTIVE_JUMP_FORCE);
    return this;
}

State<Player>* PlayerJumping::OnAnimationComplete(Player& player, const std::string& animation) {
    // Only "Jump" is followed up, so completions of the looping "FallUp" don't restart it.
    if (animation == "Jump") PlayerOf(player).SetAnimation("FallUp", true, 0);
    return this;
}

void PlayerJumping::ApplyActiveForce(Player& player, Platform::Vector2 activeForce) {
    if (!player.wantsToJump) return;
    const float now = static_cast<float>(Platform::Time::time());
    // With a limit of 0.5 and a jump at 2.0, a step at 2.5 still gets the force; a later one
    // clears the wish instead.
    if (now - player.jumpStartTime > player.MAX_ACTIVE_JUMP_TIME) {
        player.wantsToJump = false;
    } else if (player.body != nullptr) {
        player.body->AddForce(activeForce);
    }
}

}  // namespace Product::Gameplay
