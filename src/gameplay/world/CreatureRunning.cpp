/*
 * Keeps a grounded creature moving: each physics step checks the ground, picks the hands
 * animation, then pushes the body and caps its speed. Losing the ground leads to Falling, and
 * landing again on runnable ground repeats the start impulse.
 */
#include "gameplay/world/CreatureRunning.h"

#include <algorithm>

#include "gameplay/world/Creature.h"
#include "gameplay/world/CreatureFalling.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/physics/Rigidbody2D.h"

namespace Product::Gameplay {

CreatureRunning CreatureRunning::state;

State<Creature>* CreatureRunning::EnterState(Creature& holder) {
    // Returns the holder's present state, so a caller that assigns the result changes nothing.
    if (holder.destroyed) return holder.state;
    State<Creature>::EnterState(holder);
    if (holder.animationPlayer != nullptr) holder.animationPlayer->SetAnimation("Walk", true, 0);
    if (holder.body != nullptr) {
        holder.body->AddForce(holder.START_RUNNING_IMPULSE, Platform::ForceMode2D::Impulse);
    }
    return this;
}

State<Creature>* CreatureRunning::OnPhysicsStep(Creature& holder) {
    if (!holder.isGrounded()) return CreatureFalling::state.EnterState(holder);
    if (Zelkor::SkeletonAnimationPlayer* hands = holder.animationPlayer) {
        // The order sets the priority: a hit hides carrying, and carrying hides pushing. These
        // calls repeat each step, so an animation already current must not be started again.
        if (holder.isHit) {
            hands->SetAnimationIfNotCurrent("HandsHit", false, 1);
        } else if (holder.isCarrying()) {
            hands->SetAnimationIfNotCurrent("HandsCarry", true, 1);
        } else if (holder.isPushing()) {
            hands->SetAnimationIfNotCurrent("HandsPush", true, 1);
        } else {
            hands->SetAnimationIfNotCurrent("HandsPanic", true, 1);
        }
    }
    if (Platform::Rigidbody2D* body = holder.body) {
        body->AddForce(holder.runningForce);
        Platform::Vector2 velocity = body->velocity();
        // Only rightward speed is capped: with a cap of 3, (5, -2) becomes (3, -2), while (-5, 0)
        // is left alone.
        if (velocity.x > holder.maxRunningSpeed) {
            velocity.x = holder.maxRunningSpeed;
            body->SetVelocity(velocity);
        }
    }
    return this;
}

State<Creature>* CreatureRunning::OnAnimationComplete(Creature& holder,
                                                      const std::string& animation) {
    if (animation == "HandsHit") holder.isHit = false;
    return this;
}

}  // namespace Product::Gameplay
