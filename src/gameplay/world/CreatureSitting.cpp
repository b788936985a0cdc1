/*
 * Loops the sitting pose and presses the creature down while something is under it; once the
 * ground checker clears, Falling takes over and chooses again between running and sitting.
 */
#include "gameplay/world/CreatureSitting.h"

#include "gameplay/world/Creature.h"
#include "gameplay/world/CreatureFalling.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/physics/Rigidbody2D.h"

namespace Product::Gameplay {

CreatureSitting CreatureSitting::state;

State<Creature>* CreatureSitting::EnterState(Creature& holder) {
    if (holder.destroyed) return holder.state;
    State<Creature>::EnterState(holder);
    if (holder.animationPlayer != nullptr) holder.animationPlayer->SetAnimation("Sit", true, 0);
    return this;
}

State<Creature>* CreatureSitting::OnPhysicsStep(Creature& holder) {
    if (!holder.isGrounded()) return CreatureFalling::state.EnterState(holder);
    if (holder.body != nullptr) holder.body->AddForce(holder.SITTING_FORCE);
    if (holder.animationPlayer != nullptr) {
        // The hands are chosen anew each step, so they change as soon as a load arrives or leaves,
        // without restarting a loop already playing.
        holder.animationPlayer->SetAnimationIfNotCurrent(
            holder.isCarrying() ? "HandsCarry" : "HandsSit", true, 1);
    }
    return this;
}

}  // namespace Product::Gameplay
