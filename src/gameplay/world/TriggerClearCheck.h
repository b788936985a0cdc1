#pragma once

#include <array>

#include "platform/core/Vector2.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace Platform {
class Collider;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Tells every physics step whether the box of its trigger is free of colliders on
// `layerMask`; anything resting inside the trigger keeps it not clear.
class TriggerClearCheck : public Platform::Component {
public:
    // Set in the scene.
    int layerMask = Platform::Physics::kAllLayers;

    bool isClear = true;
    std::array<Platform::Collider*, 1> hits{};
    // Set by the trigger's stay callback, cleared by the next physics step.
    bool stay = true;
    // The box's corners relative to the object, taken from its box collider when created
    // (kept as set when the object has none).
    Platform::Vector2 bottomLeft;
    Platform::Vector2 topRight;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerStay(Platform::Collider& other) override;
};

}  // namespace Zelkor::Gameplay
