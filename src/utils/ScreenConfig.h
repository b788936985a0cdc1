#pragma once

#include "platform/core/Vector2.h"

namespace Zelkor {

// Screen metrics.
class ScreenConfig {
public:
    // Half the screen width and height in pixels (each halved as whole numbers), of the
    // screen as it is now: a window resized or made fullscreen moves the centre, and with
    // it the split between the jump half and the fire half.
    static Platform::Vector2 SCREEN_CENTER();
    // The world position of the screen's top-right corner (the screen point (width,
    // height) at depth 0) through the main camera, worked out the first time it is asked
    // while it is still zero. No main camera then is a NullValueException.
    static Platform::Vector2 WORLD_SIZE();

private:
    static Platform::Vector2 _WORLD_SIZE;
};

}  // namespace Zelkor
