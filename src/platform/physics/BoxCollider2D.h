#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A rectangle of `size` (local units, before the object's scale) centred on the offset.
class BoxCollider2D : public Collider {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void DescribeShapes(ColliderShapeSink& sink) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace Platform
