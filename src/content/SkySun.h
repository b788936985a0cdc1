#pragma once

#include <vector>

#include "content/SceneValues.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Content {

// The sun in the sky: a picture, in the camera's space, that climbs along `path` and turns
// from the level's sun colour to `nearColor` as the pursuing sun closes in. The sky sun's
// animator drives it through the state SunProgress (AnimatedSun shows that state at the
// normalised time of the pursuit); the animator runs at speed 0, so the state shows
// exactly the time it is played at.
class SkySun : public Platform::Component {
public:
    static constexpr const char* STATE = "SunProgress";

    std::vector<SceneValues::SkySunPoint> path;
    // The level's sun colour (set by the backdrop's variant) and the colour when near.
    Platform::Color baseColor = Platform::Color::White();
    Platform::Color nearColor = Platform::Color::White();
    Platform::Transform* picture = nullptr;
    Platform::SpriteRenderer* pictureRenderer = nullptr;

    // The point of the path at normalised time `t` (clamped to 0..1), with its scale in z.
    Platform::Vector3 PointAt(float t) const;
    // Places, sizes and colours the picture for `t`.
    void Pose(float t);
    float lastTime() const { return lastTime_; }

    // Adds SunProgress (a one-second state that poses this sun) to `animator` as its first
    // state and stops the animator's own clock.
    void AddProgressState(Platform::Animator& animator);

private:
    float lastTime_ = 0;
};

}  // namespace Content
