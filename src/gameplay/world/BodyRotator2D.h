#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Rigidbody2D;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Turns a 2D body at `speed` degrees per second of game time, through the physics step.
class BodyRotator2D : public Platform::Component {
public:
    float speed = 0;
    // The object's own body when not set.
    Platform::Rigidbody2D* body = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace Zelkor::Gameplay
