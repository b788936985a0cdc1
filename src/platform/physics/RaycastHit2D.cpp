/*
 * Looks up a hit's body and transform through its collider on each call; an empty hit gives null.
 */
#include "platform/physics/RaycastHit2D.h"

#include "platform/physics/Collider.h"

namespace Platform {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    return collider != nullptr ? &collider->transform() : nullptr;
}

}  // namespace Platform
