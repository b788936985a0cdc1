#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Keeps its object's x between the target's x + `leftDistance` and the target's x +
// `rightDistance`, checked every frame.
class XDistanceLimiter : public Platform::Component {
public:
    Platform::Transform* target = nullptr;
    float leftDistance = 0;
    float rightDistance = 0;

    void Update() override;
};

}  // namespace Zelkor::Gameplay
