/*
 * Stops a creature, plays its dying animation once and gives it back through ReturnSelf when that
 * animation completes. Many creatures can be in this one shared state at a time, so completions
 * are matched against the name stored on each creature.
 */
#include "gameplay/world/CreatureDying.h"

#include "gameplay/world/Creature.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"

namespace Product::Gameplay {

CreatureDying CreatureDying::state;

State<Creature>* CreatureDying::EnterState(Creature& holder) {
    return EnterState(holder, SHOT_DIE);
}

State<Creature>* CreatureDying::EnterState(Creature& holder, const std::string& dyingAnimation) {
    // The first cause of death wins: a fatal hit during "SunDie" does not restart the animation or
    // change the awaited name.
    if (holder.state == this) return this;
    State<Creature>::EnterState(holder);
    animation = dyingAnimation;
    // Stored before playback starts, so the name is in place whenever the completion arrives.
    holder.dyingAnimation = dyingAnimation;
    if (Zelkor::SkeletonAnimationPlayer* player = holder.animationPlayer) {
        player->SetAnimation(dyingAnimation, false, 0);
        if (Platform::SkeletonAnimation* skeleton = player->FindSkeletonAnimation()) {
            skeleton->SetSortingLayerID(holder.deadCreatureSortingLayer);
        }
        player->StopAnimation(1);
    }
    if (holder.body != nullptr) holder.body->SetVelocity({});
    return this;
}

State<Creature>* CreatureDying::OnPhysicsStep(Creature& holder) {
    if (holder.body != nullptr) holder.body->AddForce(holder.FALLING_FORCE);
    return this;
}

State<Creature>* CreatureDying::OnAnimationComplete(Creature& holder,
                                                    const std::string& completed) {
    // Completions of other animations, such as "HandsHit", are passed over.
    if (!holder.dyingAnimation.empty() && completed == holder.dyingAnimation) {
        holder.ReturnSelf();
    }
    return this;
}

}  // namespace Product::Gameplay
