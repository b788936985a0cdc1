/*
 * Advances a body's angle from its update, and does nothing when no body was set or found.
 */
#include "gameplay/world/BodyRotator2D.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Zelkor::Gameplay {

void BodyRotator2D::Awake() {
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
}

void BodyRotator2D::Update() {
    if (body == nullptr) return;
    // At speed 90, a 0.02 second frame asks for 1.8 degrees more.
    body->MoveRotation(body->rotation() + speed * static_cast<float>(Platform::Time::deltaTime()));
}

}  // namespace Zelkor::Gameplay
