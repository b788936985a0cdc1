/*
 * Stores a finite, non-negative radius and describes one circle around the offset.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/physics/ColliderShapeSink.h"

namespace Platform {

void CircleCollider2D::SetRadius(float radius) {
    // NaN and infinity become 0, which yields no fixture.
    radius = std::isfinite(radius) ? std::fabs(radius) : 0.0f;
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::DescribeShapes(ColliderShapeSink& sink) const {
    sink.AddCircle(offset(), radius_);
}

}  // namespace Platform
