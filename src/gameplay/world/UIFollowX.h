#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Keeps its UI element's anchored x at the target element's anchored x plus `offset`.
class UIFollowX : public Platform::Component {
public:
    Platform::RectTransform* target = nullptr;
    float offset = 0;

    void Update() override;
};

}  // namespace Zelkor::Gameplay
