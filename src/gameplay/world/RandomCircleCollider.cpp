/*
 * Draws a base radius once in Awake and sizes the circle collider from it, skipping the resize
 * when there is no collider.
 */
#include "gameplay/world/RandomCircleCollider.h"

#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/GameObject.h"
#include "utils/RandomUtils.h"

namespace Zelkor::Gameplay {

void RandomCircleCollider::Awake() {
    if (colliderComponent == nullptr)
        colliderComponent = GetComponent<Platform::CircleCollider2D>();
    baseRadius = Utils::RandomUtils::Range(minRadius, maxRadius);
    SetRadius(baseRadius);
}

// Scaling starts from baseRadius, so calls don't compound: with 0.5, SetScale(2) gives 1 and then
// SetScale(3) gives 1.5.
void RandomCircleCollider::SetScale(float scale) {
    SetRadius(baseRadius * scale);
}

void RandomCircleCollider::SetRadius(float radius) {
    if (colliderComponent != nullptr) colliderComponent->SetRadius(radius);
}

}  // namespace Zelkor::Gameplay
