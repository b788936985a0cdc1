#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Vector2.h"
#include "platform/scene/Transform.h"

namespace Platform {

// A 2D affine map x' = a x + c y + tx, y' = b x + d y + ty: where a collider's local
// shape lands in its body's frame (scale, rotation and placement of child objects).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after `inner`.
    Affine2D Then(const Affine2D& l) const {
        return {a * l.a + c * l.b, b * l.a + d * l.b,        a * l.c + c * l.d,
                b * l.c + d * l.d, a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
    }
    // The inverse of a rotation by `radians` followed by a move to `position`.
    static Affine2D InversePose(Vector2 position, float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs,
                -sn,
                sn,
                cs,
                -(cs * position.x + sn * position.y),
                sn * position.x - cs * position.y};
    }
    // The world placement of a transform, read through its public point mapping.
    static Affine2D World(const Transform& t) {
        Vector2 o = t.TransformPoint({0, 0});
        Vector2 ex = t.TransformPoint({1, 0}) - o;
        Vector2 ey = t.TransformPoint({0, 1}) - o;
        return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    }
    // The largest stretch of the two axes (a circle's radius grows by it).
    float MaxAxisScale() const {
        return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
    }
    bool NearlyEquals(const Affine2D& o, float eps = 1e-5f) const {
        auto near = [eps](float x, float y) {
            return std::fabs(x - y) <= eps * (1 + std::fabs(x));
        };
        return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d) && near(tx, o.tx) &&
               near(ty, o.ty);
    }
};

}  // namespace Platform
