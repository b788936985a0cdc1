/*
 * Turns one normalised time into the picture's place, size and colour. An animator state calls
 * Pose, which takes the place and scale from PointAt by linear steps between neighbouring path
 * points, then blends the two colours by the same time.
 */
#include "content/SkySun.h"

#include <algorithm>

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Content {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

Platform::Vector3 SkySun::PointAt(float t) const {
    // With no path the picture sits at the origin at scale 1.
    if (path.empty()) return {0, 0, 1};
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= path.front().time)
        return {path.front().position.x, path.front().position.y, path.front().scale};
    // Needs the path in ascending time order. Here t is past the first point, and each failed test
    // leaves it past a.time, so the divisor below is above zero even when two points share a time.
    // Between times 0.2 and 0.6, t = 0.3 gives u = 0.25.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const SceneValues::SkySunPoint& a = path[i - 1];
        const SceneValues::SkySunPoint& b = path[i];
        if (t <= b.time) {
            const float u = (t - a.time) / (b.time - a.time);
            return {Lerp(a.position.x, b.position.x, u), Lerp(a.position.y, b.position.y, u),
                    Lerp(a.scale, b.scale, u)};
        }
    }
    return {path.back().position.x, path.back().position.y, path.back().scale};
}

void SkySun::Pose(float t) {
    lastTime_ = std::clamp(t, 0.0f, 1.0f);
    const Platform::Vector3 point = PointAt(lastTime_);
    if (picture != nullptr) {
        // The path has no depth, so the picture's own z is kept.
        const float z = picture->localPosition().z;
        picture->SetLocalPosition({point.x, point.y, z});
        picture->SetLocalScale({point.z, point.z, 1});
    }
    if (pictureRenderer != nullptr) {
        pictureRenderer->SetColor(
            {Lerp(baseColor.r, nearColor.r, lastTime_), Lerp(baseColor.g, nearColor.g, lastTime_),
             Lerp(baseColor.b, nearColor.b, lastTime_), Lerp(baseColor.a, nearColor.a, lastTime_)});
    }
}

void SkySun::AddProgressState(Platform::Animator& animator) {
    Platform::Animator::State state;
    state.name = STATE;
    state.duration = 1;
    state.loop = false;
    // The state holds a bare pointer to this sun, so the sun must live as long as the animator can
    // play it.
    state.onUpdate = [this](float t) { Pose(t); };
    animator.AddState(std::move(state));
    animator.SetSpeed(0);
}

}  // namespace Content
