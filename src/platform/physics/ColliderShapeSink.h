#pragma once

#include "platform/core/Vector2.h"

namespace Platform {

// Receives a collider's shapes in the collider's own local space (offset applied): the
// physics world turns them into Box2D fixtures, bounds and queries into boxes.
class ColliderShapeSink {
public:
    virtual ~ColliderShapeSink() = default;
    virtual void AddCircle(Vector2 center, float radius) = 0;
    // A convex polygon of 3 to 8 points, in either winding.
    virtual void AddPolygon(const Vector2* points, int count) = 0;
};

}  // namespace Platform
