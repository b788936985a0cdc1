#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Clips the graphics of its element and of everything under it to the element's
// rectangle (its screen bounds), for drawing and for pointers alike. Masks inside masks
// clip to the overlap.
class RectMask : public Component {
public:
    RectMask() { JoinFamily(kRectMask); }
    void Awake() override;
};

}  // namespace Platform
