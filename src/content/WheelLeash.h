#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class Rigidbody2D;
}  // namespace Platform

namespace Content {

// Keeps the player's wheel with the player: the player is put back at its start at every
// reset, which moves only its own body; a wheel left behind would be dragged across the
// world by its joint. Before every physics step, a wheel further than `slack` from where
// the joint holds it is put there, standing still.
class WheelLeash : public Platform::Component {
public:
    // The player's object, and the joint's anchor in its local space.
    Platform::Transform* holder = nullptr;
    Platform::Vector2 anchor;
    float slack = 0.5f;
    Platform::Rigidbody2D* body = nullptr;

    // Where the joint holds the wheel now.
    Platform::Vector2 HeldAt() const;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Content
