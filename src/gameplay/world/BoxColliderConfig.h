#pragma once

#include "platform/core/Vector2.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace Platform {
class BoxCollider2D;
}  // namespace Platform

namespace Product::Gameplay {

// A box collider's set-up for one obstacle type.
struct BoxColliderConfig {
    bool isActive = false;
    bool isTrigger = false;
    Platform::Vector2 offset;
    Platform::Vector2 size{1, 1};
    Platform::PhysicsMaterial2D material;

    BoxColliderConfig() = default;
    // Captures the collider's current values (active when it is enabled).
    explicit BoxColliderConfig(const Platform::BoxCollider2D& collider);

    // Disables the collider; if active, sets trigger, offset, size and material and
    // enables it again.
    void Configure(Platform::BoxCollider2D& target) const;
};

}  // namespace Product::Gameplay
