#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// Gives the object's 2D body `velocity` whenever the component is enabled.
class BodyVelocitySetter : public Platform::Component {
public:
    Platform::Vector2 velocity;

    void OnEnable() override;
};

}  // namespace Zelkor::Gameplay
