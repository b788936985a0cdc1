/*
 * Computes angles, products and remainders, and moves objects along one axis. The setters read the
 * whole position, replace one component and write it back, so the others stay as read. Only Lerp
 * keeps state: Reset fixes its rate and direction, and Update must then run once per frame, since
 * each call adds that frame's time.
 */
#include "utils/MathsUtils.h"

#include <cmath>
#include <limits>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Zelkor::Utils {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// The smallest positive float (a denormal), the tolerance of the target checks.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

}  // namespace

// atan2 takes y first and finds the right quadrant: (0, 1) gives 90 and (0, -1) gives -90.
float MathsUtils::GetAngle(Platform::Vector2 direction) {
    float angle = static_cast<float>(std::atan2(static_cast<double>(direction.y),
                                                static_cast<double>(direction.x))) *
                  kRadiansToDegrees;
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

Platform::Vector2 MathsUtils::MultiplyChannels(Platform::Vector2 a, Platform::Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

Platform::Vector3 MathsUtils::MultiplyChannels(Platform::Vector3 a, Platform::Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

void MathsUtils::SetX(Platform::Transform& transform, float x) {
    Platform::Vector3 position = transform.position();
    position.x = x;
    transform.SetPosition(position);
}

void MathsUtils::SetY(Platform::Transform& transform, float y) {
    Platform::Vector3 position = transform.position();
    position.y = y;
    transform.SetPosition(position);
}

void MathsUtils::SetX(Platform::GameObject& object, float x) {
    SetX(object.transform(), x);
}
void MathsUtils::SetY(Platform::GameObject& object, float y) {
    SetY(object.transform(), y);
}

void MathsUtils::SetX(Platform::RectTransform& element, float x) {
    Platform::Vector2 position = element.anchoredPosition();
    position.x = x;
    element.SetAnchoredPosition(position);
}

void MathsUtils::SetY(Platform::RectTransform& element, float y) {
    Platform::Vector2 position = element.anchoredPosition();
    position.y = y;
    element.SetAnchoredPosition(position);
}

int MathsUtils::Mod(int x, int m) {
    if (m == 0) throw Platform::InvalidOperationException("Attempted to divide by zero.");
    if (m == -1) return 0;  // also keeps INT_MIN % -1 from overflowing
    int remainder = x % m;
    // The C++ remainder takes the sign of x: -1 % 5 is -1, and adding 5 gives 4.
    return remainder < 0 ? remainder + m : remainder;
}

void MathsUtils::Lerp::Reset(float from, float to_, float duration) {
    to = to_;
    // The rate is signed: from 10 to 0 in 2 seconds gives -5. With equal ends and no duration,
    // kEpsilon makes it 0 instead of the NaN of 0 / 0.
    rate = (to_ - from) / (duration <= 0 ? kEpsilon : duration);
    current = from;
    upward_ = from <= to_;
    hasReachedTarget = std::fabs(from - to_) <= kEpsilon;
}

float MathsUtils::Lerp::Update() {
    // Does not look at hasReachedTarget: a caller that used Stop must also cease calling, since a
    // further step moves on and sets the flag afresh.
    return upward_ ? UpwardStep() : DownwardStep();
}

float MathsUtils::Lerp::UpwardStep() {
    current += static_cast<float>(Platform::Time::unscaledDeltaTime()) * rate;
    hasReachedTarget = current > to || std::fabs(current - to) < kEpsilon;
    // Only the returned value is held at the target; current itself may run past it, so read the
    // result and not the field.
    return current < to ? current : to;
}

// Mirror of UpwardStep: the rate is negative here, so the comparisons are reversed.
float MathsUtils::Lerp::DownwardStep() {
    current += static_cast<float>(Platform::Time::unscaledDeltaTime()) * rate;
    hasReachedTarget = current < to || std::fabs(current - to) < kEpsilon;
    return current > to ? current : to;
}

}  // namespace Zelkor::Utils
