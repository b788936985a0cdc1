#pragma once

#include "platform/core/Vector2.h"

namespace Platform {

class Collider;
class Rigidbody2D;
class Transform;

// One hit of a line or ray query. An empty hit (no collider) tests false. A query that
// starts inside a collider hits it at fraction 0, with the normal against the direction.
struct RaycastHit2D {
    Collider* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float fraction = 0;  // 0 at the start of the line, 1 at its end
    float distance = 0;  // world units from the start

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace Platform
