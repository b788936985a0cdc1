#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Keeps its object at the target's x plus `offset` every frame (y and z stay).
class FollowX : public Platform::Component {
public:
    Platform::Transform* target = nullptr;
    float offset = 0;

    void Update() override;
};

}  // namespace Zelkor::Gameplay
