/*
 * Chains two one-shot clips and then enters PlayerRunning. EnterState starts the first, and
 * OnAnimationComplete advances the chain by the name of the clip that ended, so progress depends
 * on those completion events arriving. A player without an animation player raises a
 * NullValueException.
 */
#include "gameplay/world/PlayerStealing.h"

#include "gameplay/world/PlayerRunning.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/core/Exceptions.h"

namespace Product::Gameplay {

namespace {

Zelkor::SkeletonAnimationPlayer& Skeleton(Player& player) {
    if (player.animationPlayer == nullptr) {
        throw Platform::NullValueException("The player \"" + player.name() +
                                           "\" has no animation player");
    }
    return *player.animationPlayer;
}

}  // namespace

PlayerStealing& PlayerStealing::state() {
    static PlayerStealing instance;
    return instance;
}

State<Player>* PlayerStealing::EnterState(Player& player) {
    Skeleton(player).SetAnimation("StealingForward", false, 0);
    return State<Player>::EnterState(player);
}

State<Player>* PlayerStealing::OnAnimationComplete(Player& player, const std::string& animation) {
    if (animation == "StealingForward") {
        Skeleton(player).SetAnimation("StealingBackward", false, 0);
        // The motor starts while the second clip plays, before PlayerRunning applies the same
        // settings again.
        player.SetMotor(true);
        player.FreezeWheel(false);
        return this;
    }
    if (animation == "StealingBackward") return PlayerRunning::state().EnterState(player);
    return this;
}

}  // namespace Product::Gameplay
