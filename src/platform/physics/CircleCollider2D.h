#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A circle of `radius` around the offset; the radius grows with the larger of the
// object's two world scale axes.
class CircleCollider2D : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void DescribeShapes(ColliderShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Platform
