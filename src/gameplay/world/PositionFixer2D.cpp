/*
 * Holds an object still by undoing its movement on each Update.
 */
#include "gameplay/world/PositionFixer2D.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Gameplay {

void PositionFixer2D::Awake() {
    // A position assigned beforehand is overwritten, whereas a body assigned beforehand is kept.
    position = transform().localPosition();
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
}

void PositionFixer2D::Update() {
    if (body != nullptr) body->SetVelocity(Platform::Vector2{});
    transform().SetLocalPosition(position);
}

}  // namespace Zelkor::Gameplay
