#pragma once

#include <cstddef>

#include "platform/core/Vector2.h"

namespace Platform {

class GameObject;
class Graphic;

// A graphic found under a screen point. `depth` is its place in the drawing order (higher
// is further in front); an empty result has no object.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
    std::size_t depth = 0;

    bool isValid() const { return gameObject != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace Platform
