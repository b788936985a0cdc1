#pragma once

#include <array>

#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/scene/Component.h"

namespace Platform {
class Collider;
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// A probe that tells every frame whether something other than its own object overlaps a
// shape at `checkerPosition` (the ground under a runner, an obstacle in front of it).
class OverlapChecker : public Platform::Component {
public:
    static constexpr int kMaxHits = 4;

    // Set in the scene. Without a probe position nothing is found.
    Platform::Transform* checkerPosition = nullptr;
    int layerMask = Platform::Physics::kAllLayers;

    // Query results of the last check.
    std::array<Platform::RaycastHit2D, kMaxHits> hits{};
    std::array<Platform::Collider*, kMaxHits> colliders{};

    bool isOverlapping = false;
    // The collider found last; it stays recorded when nothing overlaps any more.
    Platform::Collider* overlappedCollider = nullptr;
    // 1 shifted by that collider's layer.
    int overlappedColliderLayerValue = 0;

    void Update() override;

    // Fills `colliders` (at most kMaxHits) and returns how many were found.
    virtual int CheckHits() = 0;
};

}  // namespace Zelkor::Gameplay
