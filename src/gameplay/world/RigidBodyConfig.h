#pragma once

namespace Platform {
class Rigidbody2D;
}  // namespace Platform

namespace Product::Gameplay {

// A rigid body's set-up for one obstacle type.
struct RigidBodyConfig {
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool fixedAngle = false;
    bool isKinematic = false;

    RigidBodyConfig() = default;
    // Captures the body's current values.
    explicit RigidBodyConfig(const Platform::Rigidbody2D& body);

    // Sets mass, drags, gravity scale and kinematic; sets or clears only the
    // freeze-rotation constraint, keeping the body's other constraints.
    void Configure(Platform::Rigidbody2D& target) const;
};

}  // namespace Product::Gameplay
