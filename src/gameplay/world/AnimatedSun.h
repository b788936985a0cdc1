#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class Transform;
}  // namespace Platform

namespace Product::Gameplay {

// The sky sun: shows the sun collider's approach to the camera by scrubbing its
// animator's "SunProgress" state: half way when the collider is `offset` behind the camera,
// at the start when it is a further half of `maxDistance` behind, at the end that far ahead.
class AnimatedSun : public Platform::Component {
public:
    static constexpr const char* PROGRESS_STATE = "SunProgress";

    // Scene references and value.
    Platform::Transform* sunCollider = nullptr;
    Platform::Transform* mainCamera = nullptr;
    float offset = 0;
    // Hash of the "SunProgress" state.
    int stateHash = 0;
    // Twice the camera's distance ahead of the sky sun (less the offset) when created.
    float maxDistance = 0;
    // Found on the object when created if not set.
    Platform::Animator* animatorComponent = nullptr;

    // The state at time 0 and `maxDistance`.
    void Awake() override;
    // The state at the time of the collider's approach.
    void Update() override;
    // 0.5 - (camera x - collider x - offset) / maxDistance, clamped to 0..1 (0 when
    // maxDistance is 0).
    float Progress() const;
};

}  // namespace Product::Gameplay
