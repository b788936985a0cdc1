#pragma once

#include <vector>

#include "platform/core/Vector2.h"

namespace Platform {

// Splits a simple polygon (convex or not, either winding) into convex pieces of at most
// `maxVertices` points each, the form Box2D's polygon shapes need: ear-clipping
// triangulation, then merging neighbouring pieces while they stay convex. Repeated and
// collinear points are dropped; a polygon with no area gives no pieces; a
// self-intersecting outline falls back to its convex hull.
class ConvexDecomposition {
public:
    using Polygon = std::vector<Vector2>;

    static std::vector<Polygon> Decompose(const Polygon& outline, int maxVertices = 8);
    // The counterclockwise convex hull, without collinear points.
    static Polygon ConvexHull(const Polygon& points);
    // Twice the signed area: positive for counterclockwise winding.
    static float SignedArea2(const Polygon& polygon);
    static bool IsConvex(const Polygon& polygon);
};

}  // namespace Platform
