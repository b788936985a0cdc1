#pragma once

#include "ui/IDrawable.h"
#include "ui/TimerText.h"

namespace Product::UI {

// The time left of the starter-pack offer: each time it is shown it counts down to the
// player's StarterPackTimeout. It is always drawn, and drawn with no time left it raises
// its timeout at once, so whatever shows the offer beside it goes away.
class StarterPackTimerText : public Zelkor::UI::TimerText, public Zelkor::UI::IDrawable {
public:
    // Takes the timeout before the countdown starts. An offer already over shows 0 and
    // leaves its timeout to the drawing.
    void OnEnable() override;

    bool ShouldDraw() override;
    void OnDraw() override;
};

}  // namespace Product::UI
