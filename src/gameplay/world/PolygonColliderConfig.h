#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace Platform {
class PolygonCollider2D;
}  // namespace Platform

namespace Product::Gameplay {

// A polygon collider's set-up for one obstacle type.
struct PolygonColliderConfig {
    bool isActive = false;
    bool isTrigger = false;
    Platform::Vector2 offset;
    std::vector<Platform::Vector2> points;
    Platform::PhysicsMaterial2D material;

    PolygonColliderConfig() = default;
    // Captures the collider's current values (active when it is enabled).
    explicit PolygonColliderConfig(const Platform::PolygonCollider2D& collider);

    // Disables the collider; if active, sets trigger, offset, points and material and
    // enables it again.
    void Configure(Platform::PolygonCollider2D& target) const;
};

}  // namespace Product::Gameplay
