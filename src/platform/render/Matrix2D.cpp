/*
 * Builds affine maps from placements, composes them along a transform's parent chain, and inverts
 * them.
 */
#include "platform/render/Matrix2D.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

Matrix2D Matrix2D::TRS(Vector2 position, float degrees, float sx, float sy) {
    float r = degrees * (std::numbers::pi_v<float> / 180.0f);
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, position.x, position.y};
}

Matrix2D Matrix2D::WorldOf(const Transform& transform) {
    Matrix2D m;
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        Vector3 p = t->localPosition();
        Vector3 s = t->localScale();
        // Each ancestor multiplies from the left, so the object's own map applies first and the
        // root's last.
        m = TRS(p.xy(), t->localRotation(), s.x, s.y) * m;
    }
    return m;
}

Matrix2D Matrix2D::Inverse() const {
    float det = Determinant();
    // A scale of 0 on either axis lands here, which avoids dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the inverted linear part applied to (tx, ty), negated: scale 2 with
    // tx 6 gives ia 0.5 and tx -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace Platform
