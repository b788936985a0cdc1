/*
 * Copies a rigid body's settings into a plain value and writes them back onto a body.
 */
#include "gameplay/world/RigidBodyConfig.h"

#include "platform/physics/Rigidbody2D.h"

namespace Product::Gameplay {

RigidBodyConfig::RigidBodyConfig(const Platform::Rigidbody2D& body)
    : mass(body.mass()),
      linearDrag(body.drag()),
      angularDrag(body.angularDrag()),
      gravityScale(body.gravityScale()),
      fixedAngle(body.freezeRotation()),
      isKinematic(body.isKinematic()) {}

// All six fields are written on every call, so a reused body keeps none of its earlier values for
// them.
void RigidBodyConfig::Configure(Platform::Rigidbody2D& target) const {
    target.SetMass(mass);
    target.SetDrag(linearDrag);
    target.SetAngularDrag(angularDrag);
    target.SetGravityScale(gravityScale);
    target.SetFreezeRotation(fixedAngle);
    target.SetIsKinematic(isKinematic);
}

}  // namespace Product::Gameplay
