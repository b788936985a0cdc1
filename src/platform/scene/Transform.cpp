/*
 * Turns local placements into world ones and back by walking up the parents on each call. No world
 * value is cached: the setters store a local value and raise a counter, and the getters work from
 * the chain as it stands. Only x, y and the turn about z go through the 2D matrices, while z has
 * its own offset and scale rule.
 */
#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace Platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

Transform::Transform() = default;

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Touch();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Touch();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

unsigned long long Transform::version() const {
    // The counters only grow, so while the chain of parents stays the same, a write anywhere in it
    // raises the sum.
    unsigned long long sum = version_;
    for (Transform* p = parent(); p != nullptr; p = p->parent()) sum += p->version_;
    return sum;
}

Transform::Affine Transform::Affine::Then(const Affine& l) const {
    return {a * l.a + c * l.b, b * l.a + d * l.b,        a * l.c + c * l.d,
            b * l.c + d * l.d, a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
}

Transform::Affine Transform::Affine::Inverse() const {
    float det = a * d - b * c;
    // A scale of 0 on x or y makes the determinant 0; the identity is returned then, so points
    // come back unchanged.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Transform::Affine Transform::LocalMatrix() const {
    float r = localRotation_ * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y,
            cs * localScale_.y, localPosition_.x,   localPosition_.y};
}

Transform::Affine Transform::WorldMatrix() const {
    Transform* p = parent();
    return p ? p->WorldMatrix().Then(LocalMatrix()) : LocalMatrix();
}

Vector3 Transform::position() const {
    Transform* p = parent();
    if (p == nullptr) return localPosition_;
    // A parent at (10, 0) turned by 90 degrees puts a child with local (1, 0) at world (10, 1).
    Vector2 xy = p->WorldMatrix().Apply(localPosition_.xy());
    return {xy.x, xy.y, p->position().z + localPosition_.z * p->lossyScale().z};
}

float Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() + localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies axis by axis without rotation, so the skew of a turned child under an uneven
    // scale is not expressed.
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 position) {
    Transform* p = parent();
    if (p == nullptr) {
        SetLocalPosition(position);
        return;
    }
    Vector2 xy = p->WorldMatrix().Inverse().Apply(position.xy());
    float sz = p->lossyScale().z;
    // With the parent at z 2 and z scale 4, world 10 becomes local (10 - 2) / 4 = 2. A zero scale
    // can't be divided by, so the local z is kept.
    float z = sz != 0 ? (position.z - p->position().z) / sz : localPosition_.z;
    SetLocalPosition({xy.x, xy.y, z});
}

void Transform::SetRotation(float degrees) {
    Transform* p = parent();
    SetLocalRotation(p ? degrees - p->rotation() : degrees);
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    return WorldMatrix().Apply(local);
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

}  // namespace Platform
