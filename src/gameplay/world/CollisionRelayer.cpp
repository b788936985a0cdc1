/*
 * Passes four physics callbacks straight on to the component in target, within the same call, and
 * drops them while target is null. The relayer holds only a plain pointer, so target must stay
 * alive while set.
 */
#include "gameplay/world/CollisionRelayer.h"

namespace Zelkor::Gameplay {

void CollisionRelayer::OnCollisionEnter(const Platform::Collision& collision) {
    if (target != nullptr) target->OnCollisionEnter(collision);
}

void CollisionRelayer::OnCollisionExit(const Platform::Collision& collision) {
    if (target != nullptr) target->OnCollisionExit(collision);
}

void CollisionRelayer::OnTriggerEnter(Platform::Collider& other) {
    if (target != nullptr) target->OnTriggerEnter(other);
}

void CollisionRelayer::OnTriggerExit(Platform::Collider& other) {
    if (target != nullptr) target->OnTriggerExit(other);
}

}  // namespace Zelkor::Gameplay
