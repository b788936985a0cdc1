/*
 * Sets the body moving afresh on every enable, so a reactivated object gets its velocity again;
 * without a body nothing happens.
 */
#include "gameplay/world/BodyVelocitySetter.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Gameplay {

void BodyVelocitySetter::OnEnable() {
    if (auto* body = GetComponent<Platform::Rigidbody2D>()) body->SetVelocity(velocity);
}

}  // namespace Zelkor::Gameplay
