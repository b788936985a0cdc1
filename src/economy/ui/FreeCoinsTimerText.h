#pragma once

#include "ui/TimerText.h"

namespace Product::UI {

// The wait for the next free gift: each time it is shown it counts down to the player's
// FreeCoinsReadyTime.
class FreeCoinsTimerText : public Zelkor::UI::TimerText {
public:
    void OnEnable() override;
};

}  // namespace Product::UI
