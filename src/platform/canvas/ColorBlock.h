#pragma once

#include "platform/render/Color.h"

namespace Platform {

// The tints of a button's graphic in each of its states, times `colorMultiplier`; a change
// of state fades to the new tint over `fadeDuration` real seconds.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

}  // namespace Platform
