#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Text;
}

namespace Content {

class DemoCar;

// Shows how far the car went and what the button will do.
class DemoHud : public Platform::Component {
public:
    DemoCar* car = nullptr;
    Platform::Text* distance = nullptr;
    Platform::Text* caption = nullptr;
    void Update() override;
};

}  // namespace Content
