/*
 * Compares the wheel with the holder's anchor point in world space at each physics step and moves
 * it there when the gap exceeds the slack.
 */
#include "content/WheelLeash.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Content {

Platform::Vector2 WheelLeash::HeldAt() const {
    if (holder == nullptr) return transform().position().xy();
    return holder->TransformPoint(anchor);
}

void WheelLeash::Awake() {
    // A body assigned beforehand is kept.
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
}

void WheelLeash::FixedUpdate() {
    if (holder == nullptr) return;
    const Platform::Vector2 held = HeldAt();
    const Platform::Vector2 at = transform().position().xy();
    if ((held - at).magnitude() <= slack) return;
    const float z = transform().position().z;
    transform().SetPosition({held.x, held.y, z});
    // Without this the wheel would carry its old speed and spin away from the new place.
    if (body != nullptr) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

}  // namespace Content
