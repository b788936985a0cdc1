#pragma once

#include "platform/core/Vector2.h"

namespace Platform {

// One point of a contact, as seen from the object that receives it: `normal` points from
// the other collider towards this one (the direction this object is pushed), and a
// negative `separation` is how deep the two overlap.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;
};

}  // namespace Platform
