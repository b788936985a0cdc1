/*
 * Turns the activation parameters into a position, a rotation and a vertical flip of the object's
 * transform. Activate decodes and checks both parameters before it touches the transform, so a
 * rejected call leaves the object as it was.
 */
#include "collections/PoolableTransform.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Collections {

int PoolableTransform::Activate(std::span<const std::any> activateParams) {
    if (activateParams.empty()) {
        throw Platform::IndexOutOfRangeException(
            "PoolableTransform needs a position as its first activation parameter");
    }
    const auto* point = std::any_cast<Platform::Vector2>(&activateParams[0]);
    if (point == nullptr) {
        throw Platform::InvalidCastException(
            "The first activation parameter of PoolableTransform is not a Vector2");
    }
    float angle = 0;
    const bool hasAngle = activateParams.size() >= 2;
    if (hasAngle) {
        if (const auto* f = std::any_cast<float>(&activateParams[1])) {
            angle = *f;
        } else if (const auto* d = std::any_cast<double>(&activateParams[1])) {
            angle = static_cast<float>(*d);
        } else {
            throw Platform::InvalidCastException(
                "The second activation parameter of PoolableTransform is not an angle");
        }
    }
    Platform::Transform& placement = transform();
    placement.SetLocalPosition(Platform::Vector3{point->x, point->y, 0});
    placement.SetLocalRotation(angle);
    // Only the sign of y changes; its size and the other axes are kept. Taking the absolute value
    // first makes reuse repeatable: a y of 2 becomes -2 at 120 degrees and returns to 2 at 45.
    // Exactly 90 or -90 stays positive.
    Platform::Vector3 scale = placement.localScale();
    scale.y = (angle < -90 || angle > 90) ? -std::fabs(scale.y) : std::fabs(scale.y);
    placement.SetLocalScale(scale);
    return hasAngle ? 2 : 1;
}

void PoolableTransform::ReturnSelf() {
    gameObject().SetActive(false);
}

}  // namespace Zelkor::Collections
