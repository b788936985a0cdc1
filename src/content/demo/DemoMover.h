#pragma once

#include "platform/scene/Component.h"

namespace Content {

// Moves right and left at `speed` units a second, turning every `turnAfter` game seconds.
class DemoMover : public Platform::Component {
public:
    float speed = 2.0f;
    double turnAfter = 1.0;
    int turns = 0;

    void Start() override;
    void Update() override;

private:
    Platform::Routine TurnAround();
    float direction_ = 1.0f;
};

}  // namespace Content
