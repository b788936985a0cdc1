#pragma once

#include <any>
#include <span>

#include "collections/IPoolable.h"
#include "platform/scene/Component.h"

namespace Zelkor::Collections {

// The stock pooled-object behaviour: places, turns and flips its object on activation, and
// deactivates it to return it.
class PoolableTransform : public Platform::Component, public IPoolable {
public:
    // Element 0 is the 2D position (a Platform::Vector2): the local position becomes
    // (x, y, 0). Element 1, when given, is the angle in degrees (float or double), else 0:
    // the local rotation. The y scale turns negative for angles below -90 or above 90, so
    // the object is never drawn upside down. Returns 2 when the angle was given, else 1.
    // No parameters is an IndexOutOfRangeException, parameters of other types an
    // InvalidCastException.
    int Activate(std::span<const std::any> activateParams) override;
    // Deactivates the object.
    void ReturnSelf() override;
};

}  // namespace Zelkor::Collections
