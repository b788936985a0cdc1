#pragma once

#include "platform/scene/Component.h"

namespace Content {

// Each pointer press that no UI element takes leaves a spark in the world where it
// landed; sparks go after `life` real seconds.
class DemoSparks : public Platform::Component {
public:
    double life = 0.5;
    int sparksMade = 0;
    void Update() override;
};

}  // namespace Content
