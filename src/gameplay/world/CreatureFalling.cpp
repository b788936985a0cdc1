/*
 * Pulls an airborne creature down each physics step until its ground checker reports an overlap,
 * then picks the next state by the layer touched.
 */
#include "gameplay/world/CreatureFalling.h"

#include "gameplay/world/Creature.h"
#include "gameplay/world/CreatureRunning.h"
#include "gameplay/world/CreatureSitting.h"
#include "gameplay/world/OverlapChecker.h"
#include "platform/physics/Rigidbody2D.h"

namespace Product::Gameplay {

CreatureFalling CreatureFalling::state;

CreatureFalling::CreatureFalling() : LoopingAnimatedState<Creature>("Fall") {}

State<Creature>* CreatureFalling::OnPhysicsStep(Creature& holder) {
    if (holder.isGrounded()) {
        const auto layer =
            static_cast<std::uint32_t>(holder.groundCheckComponent->overlappedColliderLayerValue);
        // This compares masks for equality: the default runnableLayer is 1 << 8, or 256, so the
        // checker must report 256 and not the layer number 8.
        if (layer == holder.runnableLayer) return CreatureRunning::state.EnterState(holder);
        return CreatureSitting::state.EnterState(holder);
    }
    if (holder.body != nullptr) holder.body->AddForce(holder.FALLING_FORCE);
    return this;
}

}  // namespace Product::Gameplay
