#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {
class Rigidbody2D;
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Moves the camera on its object towards its target every physics step with a critically
// damped smoothing, looking ahead along the target body's velocity and, with `yDamping`,
// holding the height towards the height the target had when it was chosen.
class SmoothCameraFollow : public Platform::Component {
public:
    // Set in the scene.
    // The smoothing time in seconds.
    float snapLooseness = 0.15f;
    // 0..1: how much of the height stays at `targetY`.
    float yDamping = 0;
    Platform::Transform* target = nullptr;
    // From the target to the camera; z becomes the camera's own z when created.
    Platform::Vector3 offset{};
    // x: horizontal look-ahead per unit of the target's x speed; y and z: vertical
    // look-ahead per unit of upward and of downward speed.
    Platform::Vector3 rigidBodyVelocityFactor{};

    // The target's height (plus the offset) when it was chosen.
    float targetY = 0;
    // The smoothing state.
    Platform::Vector3 velocity{};
    // The target's 2D rigid body, if it has one.
    Platform::Rigidbody2D* body = nullptr;

    void Awake() override;
    void FixedUpdate() override;

    // Follows `newTarget` (null: stops following).
    void SetTarget(Platform::Transform* newTarget);
};

}  // namespace Zelkor::Gameplay
