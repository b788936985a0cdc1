#pragma once

#include "platform/scene/Component.h"

namespace Content {

// Goes away `life` real seconds after it starts, whatever the time scale.
class DemoSpark : public Platform::Component {
public:
    double life = 0.5;
    void Start() override;

private:
    Platform::Routine FadeOut();
};

}  // namespace Content
