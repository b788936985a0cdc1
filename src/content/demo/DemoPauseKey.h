#pragma once

#include "platform/scene/Component.h"

namespace Content {

// The back key pauses and resumes game time.
class DemoPauseKey : public Platform::Component {
public:
    void Update() override;
};

}  // namespace Content
