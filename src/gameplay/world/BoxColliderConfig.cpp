/*
 * Stores a collider's set-up as a value that can be applied to a collider later.
 */
#include "gameplay/world/BoxColliderConfig.h"

#include "platform/physics/BoxCollider2D.h"

namespace Product::Gameplay {

BoxColliderConfig::BoxColliderConfig(const Platform::BoxCollider2D& collider)
    : isActive(collider.enabled()),
      isTrigger(collider.isTrigger()),
      offset(collider.offset()),
      size(collider.size()),
      material(collider.sharedMaterial()) {}

void BoxColliderConfig::Configure(Platform::BoxCollider2D& target) const {
    // Off while the values change, so the collider is not live with mixed settings; an inactive
    // config leaves it off with its old values.
    target.SetEnabled(false);
    if (!isActive) return;
    target.SetIsTrigger(isTrigger);
    target.SetOffset(offset);
    target.SetSize(size);
    target.SetSharedMaterial(material);
    target.SetEnabled(true);
}

}  // namespace Product::Gameplay
