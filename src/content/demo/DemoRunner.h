#pragma once

#include "platform/scene/Component.h"

namespace Content {

// Keeps its object running `behind` units behind the car, on the ground.
class DemoRunner : public Platform::Component {
public:
    Platform::GameObject* car = nullptr;
    float behind = 2.6f;
    void Update() override;
};

}  // namespace Content
