/*
 * Splits an outline into convex pieces when it is set, then feeds those cached pieces to the sink.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/ColliderShapeSink.h"
#include "platform/physics/ConvexDecomposition.h"

namespace Platform {

PolygonCollider2D::PolygonCollider2D() {
    SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    pieces_ = ConvexDecomposition::Decompose(points_);
    // Comes last because DescribeShapes reads the pieces, not the outline.
    ShapeChanged();
}

void PolygonCollider2D::DescribeShapes(ColliderShapeSink& sink) const {
    // Added here rather than stored in the pieces, so they stay independent of the offset.
    Vector2 o = offset();
    Vector2 moved[8];
    for (const auto& piece : pieces_) {
        int n = 0;
        for (Vector2 p : piece) {
            if (n < 8) moved[n++] = p + o;
        }
        sink.AddPolygon(moved, n);
    }
}

}  // namespace Platform
