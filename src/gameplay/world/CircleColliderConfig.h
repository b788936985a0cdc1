#pragma once

#include "platform/core/Vector2.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace Platform {
class CircleCollider2D;
}  // namespace Platform

namespace Product::Gameplay {

// A circle collider's set-up for one obstacle type.
struct CircleColliderConfig {
    bool isActive = false;
    bool isTrigger = false;
    Platform::Vector2 offset;
    float radius = 0.5f;
    Platform::PhysicsMaterial2D material;

    CircleColliderConfig() = default;
    // Captures the collider's current values (active when it is enabled).
    explicit CircleColliderConfig(const Platform::CircleCollider2D& collider);

    // Disables the collider; if active, sets trigger, offset, radius and material and
    // enables it again.
    void Configure(Platform::CircleCollider2D& target) const;
};

}  // namespace Product::Gameplay
