/*
 * Drives the player while it is on the ground and chooses what comes next. EnterState picks the
 * opening clip and frees the wheel under motor power; OnPhysicsStep then watches the ground and
 * the obstacle ahead, while OnTouchDown starts a jump or climb. The clips need
 * player.animationPlayer, and the hands track is cleaned up in ExitState.
 */
#include "gameplay/world/PlayerRunning.h"

#include "gameplay/world/PlayerClimbing.h"
#include "gameplay/world/PlayerFalling.h"
#include "gameplay/world/PlayerJumping.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/Rigidbody2D.h"
#include "utils/ScreenConfig.h"

namespace Product::Gameplay {

namespace {

constexpr const char* kPushing = "Stack";

Zelkor::SkeletonAnimationPlayer& Skeleton(Player& player) {
    if (player.animationPlayer == nullptr) {
        throw Platform::NullValueException("The player \"" + player.name() +
                                           "\" has no animation player");
    }
    return *player.animationPlayer;
}

// Asks the runtime what is playing, so a different clip on the hands track is left alone.
void StopPushing(Player& player) {
    Zelkor::SkeletonAnimationPlayer& skeleton = Skeleton(player);
    if (skeleton.GetCurrent(Player::HANDS_TRACK_INDEX) == kPushing) {
        skeleton.StopAnimation(Player::HANDS_TRACK_INDEX);
    }
}

}  // namespace

PlayerRunning& PlayerRunning::state() {
    static PlayerRunning instance;
    return instance;
}

State<Player>* PlayerRunning::EnterState(Player& player) {
    if (player.destroyed) return player.state;
    // This relies on player.state still naming the state being left, so keep it ahead of the base
    // EnterState.
    if (player.state == &PlayerFalling::state()) {
        Skeleton(player).SetAnimation("Land", false, 0);
    } else {
        Skeleton(player).SetAnimation("Walk", true, 0);
    }
    player.SetMotor(true);
    player.FreezeWheel(false);
    return State<Player>::EnterState(player);
}

void PlayerRunning::ExitState(Player& player) {
    StopPushing(player);
}

State<Player>* PlayerRunning::OnTouchDown(Player& player, const Platform::PointerEventData& touch) {
    if (touch.position.x >= Zelkor::ScreenConfig::SCREEN_CENTER().x) return this;
    // ApplyActiveForce adds its boost only while this is set, so it is raised before the new state
    // is entered.
    player.wantsToJump = true;
    if (player.isPushing()) return PlayerClimbing::state().EnterState(player);
    return PlayerJumping::state().EnterState(player);
}

State<Player>* PlayerRunning::OnPhysicsStep(Player& player) {
    State<Player>* next = this;
    if (!player.isGrounded()) {
        // Kept in next rather than returned, so the speed cap below also applies on the step that
        // leaves the ground.
        next = PlayerFalling::state().EnterState(player);
    } else if (player.isPushing()) {
        Skeleton(player).SetAnimation(kPushing, true, Player::HANDS_TRACK_INDEX);
    } else {
        StopPushing(player);
    }
    if (player.body != nullptr) {
        Platform::Vector2 velocity = player.body->velocity();
        if (velocity.x > player.MAX_RUNNING_SPEED) {
            // With a cap of 5, (7, 2) becomes (5, 2); vertical and leftward motion are untouched.
            player.body->SetVelocity({player.MAX_RUNNING_SPEED, velocity.y});
        }
    }
    return next;
}

State<Player>* PlayerRunning::OnAnimationComplete(Player& player, const std::string& animation) {
    if (animation == "Land") Skeleton(player).SetAnimation("Walk", true, 0);
    return this;
}

}  // namespace Product::Gameplay
