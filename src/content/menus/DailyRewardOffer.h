#pragma once

#include "ui/DrawableBase.h"

namespace Content::Menus {

// Shows its object (the main menu's daily reward button) while today's reward waits to be
// collected: on the first visit of a day.
class DailyRewardOffer : public Zelkor::UI::DrawableBase {
public:
    bool ShouldDraw() override;
};

}  // namespace Content::Menus
