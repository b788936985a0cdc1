/*
 * Keeps a box's size non-negative and describes it as four corners, rebuilding only on a real
 * change.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/physics/ColliderShapeSink.h"

namespace Platform {

void BoxCollider2D::SetSize(Vector2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::DescribeShapes(ColliderShapeSink& sink) const {
    // Size (2, 1) at offset (1, 0) gives corners from (0, -0.5) to (2, 0.5).
    Vector2 h = size_ * 0.5f;
    Vector2 o = offset();
    Vector2 corners[4] = {{o.x - h.x, o.y - h.y},
                          {o.x + h.x, o.y - h.y},
                          {o.x + h.x, o.y + h.y},
                          {o.x - h.x, o.y + h.y}};
    sink.AddPolygon(corners, 4);
}

}  // namespace Platform
