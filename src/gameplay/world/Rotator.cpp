/*
 * Advances an object's z rotation by a step scaled to the frame time on each Update.
 */
#include "gameplay/world/Rotator.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Zelkor::Gameplay {

void Rotator::Awake() {
    rotation = Platform::Vector3{};
}

void Rotator::Update() {
    // Holds this frame's step, not a running total: 90 degrees per second over 0.02 s gives 1.8.
    rotation.z = speed * static_cast<float>(Platform::Time::deltaTime());
    transform().SetLocalRotation(transform().localRotation() + rotation.z);
}

}  // namespace Zelkor::Gameplay
