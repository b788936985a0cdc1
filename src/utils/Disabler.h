#pragma once

#include "platform/scene/Component.h"

namespace Zelkor {

// Switches its own object off, for animation events and buttons.
class Disabler : public Platform::Component {
public:
    void Disable();
};

}  // namespace Zelkor
