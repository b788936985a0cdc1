#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// Turns its object about z at `speed` degrees per second of game time.
class Rotator : public Platform::Component {
public:
    float speed = 0;
    // This frame's turn (z only).
    Platform::Vector3 rotation{};

    void Awake() override;
    void Update() override;
};

}  // namespace Zelkor::Gameplay
