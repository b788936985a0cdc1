#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// The UI twin of HorizonSnapper: every frame `offset` becomes the target's anchored x
// minus the element's own anchored x plus its parent's; the anchored y drops with the
// square of it and the element leans by `offset` x `rotationSlope` degrees. The element
// needs a parent with a layout rectangle (else a NullValueException every frame).
class UIHorizonSnapper : public Platform::Component {
public:
    Platform::RectTransform* target = nullptr;
    float yAtZero = 0;
    float slope = 0;
    float rotationSlope = 0;
    float offset = 0;

    void Update() override;
};

}  // namespace Zelkor::Gameplay
