#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace Platform {

// A polygon outline in local units around the offset. Concave outlines are split into
// convex pieces; an outline with fewer than three distinct points or no area has no
// shape (it collides with nothing).
class PolygonCollider2D : public Collider {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    // The convex pieces the outline was split into.
    int pieceCount() const { return static_cast<int>(pieces_.size()); }

protected:
    void DescribeShapes(ColliderShapeSink& sink) const override;

private:
    std::vector<Vector2> points_;
    std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace Platform
