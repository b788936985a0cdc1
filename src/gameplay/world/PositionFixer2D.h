#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {
class Rigidbody2D;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Pins its object at the local position it had when created: every frame the body (if
// any) is stopped and the local position put back.
class PositionFixer2D : public Platform::Component {
public:
    // The remembered local position.
    Platform::Vector3 position{};
    // The object's own body when not set.
    Platform::Rigidbody2D* body = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace Zelkor::Gameplay
