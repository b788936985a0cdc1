#pragma once

#include "platform/core/Event.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Product::UI {

class FreeCoinsTimerText;

// Draws a group again when the gift timer on its panel runs out, so a group that depends
// on the gift being ready changes by itself, without reopening its menu. The timer is the
// first FreeCoinsTimerText among the group's parent's descendants.
class GiftTimerRedraw {
public:
    GiftTimerRedraw() = default;
    GiftTimerRedraw(const GiftTimerRedraw&) = delete;
    GiftTimerRedraw& operator=(const GiftTimerRedraw&) = delete;

    // Finds the timer beside `group` and listens to its timeout (once; a second call
    // replaces the first).
    void Watch(Platform::GameObject& group);
    // Stops listening; the owner calls it when it is destroyed (while the timer still is).
    void Stop();

private:
    FreeCoinsTimerText* timer_ = nullptr;
    Platform::EventToken timeoutToken_ = 0;
};

}  // namespace Product::UI
