#pragma once

#include "ui/DrawableBase.h"

namespace Content::Menus {

// Shows its object while today's reward waits to be collected (on the first visit of a
// day), or with `showWhileWaiting` false once it is not waiting: the main menu's daily
// reward button, and the collect button's two labels.
class DailyRewardOffer : public Zelkor::UI::DrawableBase {
public:
    // Set in the template.
    bool showWhileWaiting = true;

    // Today's reward waits.
    static bool Waiting();
    bool ShouldDraw() override;
};

}  // namespace Content::Menus
