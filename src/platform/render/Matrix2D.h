#pragma once

#include "platform/core/Vector2.h"

namespace Platform {

class Transform;

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Renderers compose object,
// bone and camera placements with it.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix2D Identity() { return {}; }
    static Matrix2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Matrix2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Translation x rotation (degrees) x scale, the order a transform applies them in.
    static Matrix2D TRS(Vector2 position, float degrees, float sx, float sy);
    // The local-to-world map of a scene object's transform.
    static Matrix2D WorldOf(const Transform& transform);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this x o: applies o first.
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // The identity for a map that cannot be inverted.
    Matrix2D Inverse() const;
};

}  // namespace Platform
