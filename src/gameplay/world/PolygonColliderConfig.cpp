/*
 * Takes a snapshot of one polygon collider and writes it onto another.
 */
#include "gameplay/world/PolygonColliderConfig.h"

#include "platform/physics/PolygonCollider2D.h"

namespace Product::Gameplay {

PolygonColliderConfig::PolygonColliderConfig(const Platform::PolygonCollider2D& collider)
    : isActive(collider.enabled()),
      isTrigger(collider.isTrigger()),
      offset(collider.offset()),
      points(collider.points()),
      material(collider.sharedMaterial()) {}

void PolygonColliderConfig::Configure(Platform::PolygonCollider2D& target) const {
    // Switched off first, so the shape changes while the collider is disabled; an inactive
    // configuration stops after this and leaves the target's old shape in place.
    target.SetEnabled(false);
    if (!isActive) return;
    target.SetIsTrigger(isTrigger);
    target.SetOffset(offset);
    target.SetPoints(points);
    target.SetSharedMaterial(material);
    target.SetEnabled(true);
}

}  // namespace Product::Gameplay
