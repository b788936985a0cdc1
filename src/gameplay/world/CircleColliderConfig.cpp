/*
 * Carries a circle collider's set-up as plain values, captured from one collider and written onto
 * another.
 */
#include "gameplay/world/CircleColliderConfig.h"

#include "platform/physics/CircleCollider2D.h"

namespace Product::Gameplay {

CircleColliderConfig::CircleColliderConfig(const Platform::CircleCollider2D& collider)
    : isActive(collider.enabled()),
      isTrigger(collider.isTrigger()),
      offset(collider.offset()),
      radius(collider.radius()),
      material(collider.sharedMaterial()) {}

void CircleColliderConfig::Configure(Platform::CircleCollider2D& target) const {
    // Switched off first, so the shape changes while the collider is disabled; an inactive set-up
    // stops here with the old values left in place.
    target.SetEnabled(false);
    if (!isActive) return;
    target.SetIsTrigger(isTrigger);
    target.SetOffset(offset);
    target.SetRadius(radius);
    target.SetSharedMaterial(material);
    target.SetEnabled(true);
}

}  // namespace Product::Gameplay
