/*
 * Eases the camera towards a goal built from the target's position, an offset and the target
 * body's speed. SetTarget caches the body and the reference height, which FixedUpdate then uses in
 * every physics step. The velocity field carries the easing from one step to the next.
 */
#include "gameplay/world/SmoothCameraFollow.h"

#include <algorithm>

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Zelkor::Gameplay {

namespace {

// The critically damped ease of Game Programming Gems 4 (chapter 1.10), as engines offer
// it for vectors: no speed limit, and no overshoot of the goal.
Platform::Vector3 SmoothDamp(Platform::Vector3 current, Platform::Vector3 goal,
                             Platform::Vector3& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Platform::Vector3 change = current - goal;
    const Platform::Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    // With a smoothing time of 0.15, a step of 0.02 and a start at rest 1 unit short of the goal,
    // e is about 0.766 and this step covers about 0.03 units.
    Platform::Vector3 next = goal + (change + temp) * e;
    const Platform::Vector3 toGoal = goal - current;
    const Platform::Vector3 beyond = next - goal;
    // A positive dot product means the step went past the goal, so it lands on the goal and drops
    // the velocity that would carry it further.
    if (toGoal.x * beyond.x + toGoal.y * beyond.y + toGoal.z * beyond.z > 0) {
        next = goal;
        velocity = Platform::Vector3{};
    }
    return next;
}

}  // namespace

void SmoothCameraFollow::Awake() {
    offset.z = transform().position().z;
    // Needed for a target set in the scene too, because body and targetY are filled in only there.
    SetTarget(target);
}

void SmoothCameraFollow::SetTarget(Platform::Transform* newTarget) {
    target = newTarget;
    body = nullptr;
    if (target == nullptr) return;
    body = target->GetComponent<Platform::Rigidbody2D>();
    targetY = target->position().y + offset.y;
}

void SmoothCameraFollow::FixedUpdate() {
    if (target == nullptr) return;
    Platform::Vector3 desired = target->position() + offset;
    if (body != nullptr) {
        const Platform::Vector2 v = body->velocity();
        desired.x += v.x * rigidBodyVelocityFactor.x;
        desired.y += v.y * (v.y > 0 ? rigidBodyVelocityFactor.y : rigidBodyVelocityFactor.z);
        // With a damping of 0.25, a desired height of 8 and a targetY of 4 this gives 8 * 0.75 +
        // 0.25 * 4 = 7.
        if (yDamping > 0) desired.y = desired.y * (1 - yDamping) + yDamping * targetY;
    }
    const float dt = static_cast<float>(Platform::Time::fixedDeltaTime());
    transform().SetPosition(
        SmoothDamp(transform().position(), desired, velocity, snapLooseness, dt));
}

}  // namespace Zelkor::Gameplay
