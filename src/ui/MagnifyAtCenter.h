#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {

// Grows an element as it nears the centre of its list: full size at the centre, falling
// smoothly to scaleOffZero at sqrScalingDistance and beyond, and optionally shifted
// towards the centre in proportion to its distance.
class MagnifyAtCenter : public Platform::Component {
public:
    float scaleOffZero = 0;
    float sqrScalingDistance = 0;
    bool shouldOffsetByDistance = true;
    float distanceOffsetFactor = 0;
    float maxDistanceOffset = 0;
    // Measure from the parent's rectangle (the slot) rather than the element's own.
    bool useParentPosition = true;

    // The scale for a distance d from the centre.
    float ScaleAt(float d) const;
    // Applies the scale and offset for where the element is now.
    void Refresh();

    void Start() override;
    void Update() override;

private:
    float Position() const;
    Platform::RectTransform* rect_ = nullptr;
    Platform::RectTransform* parentRect_ = nullptr;
};

}  // namespace Zelkor::UI
