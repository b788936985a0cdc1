#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Copies its own local position to the target's local position every frame.
class PositionMatcher : public Platform::Component {
public:
    Platform::Transform* target = nullptr;

    void Update() override;
};

}  // namespace Zelkor::Gameplay
