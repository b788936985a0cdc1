#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// A layer that moves by `parallaxFactor` times its target's displacement since the start,
// channel by channel: 1 follows the target exactly, 0 keeps the layer still.
class Parallaxer : public Platform::Component {
public:
    // Set in the scene.
    Platform::Transform* target = nullptr;
    Platform::Vector3 parallaxFactor{};

    // Taken before the first frame (or the first UpdateNow, if that comes earlier): the
    // layer's position, and its position minus the target's.
    Platform::Vector3 offset{};
    Platform::Vector3 startPosition{};

    void Start() override;
    void Update() override;
    // Places the layer for where the target is now.
    void UpdateNow();

private:
    void TakeStart();

    bool started_ = false;
};

}  // namespace Zelkor::Gameplay
