#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class CircleCollider2D;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Gives a circle collider a random radius when created, which SetScale then scales.
class RandomCircleCollider : public Platform::Component {
public:
    float minRadius = 0.5f;
    float maxRadius = 0.5f;
    // Chosen when created, uniformly from minRadius to maxRadius.
    float baseRadius = 0.5f;
    // The object's own circle collider when not set.
    Platform::CircleCollider2D* colliderComponent = nullptr;

    void Awake() override;
    // radius := baseRadius x scale.
    void SetScale(float scale);
    void SetRadius(float radius);
};

}  // namespace Zelkor::Gameplay
