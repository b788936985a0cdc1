#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {
class SmoothCameraFollow;
}  // namespace Zelkor::Gameplay

namespace Product::Gameplay {

// The sky object the camera rises to at game over: whenever it is activated it moves the
// camera target's parent to its own position and makes the camera follow the target.
class GameOverSky : public Platform::Component {
public:
    // Scene references.
    Zelkor::Gameplay::SmoothCameraFollow* mainCamera = nullptr;
    Platform::Transform* cameraTarget = nullptr;

    void OnEnable() override;
};

}  // namespace Product::Gameplay
