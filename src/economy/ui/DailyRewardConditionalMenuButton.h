#pragma once

#include "ui/ConditionalMenuButton.h"

namespace Zelkor::Engagement::UI {

// A menu button that leads to its conditional menu (the daily reward menu) while today's
// reward waits: on the first visit of a day, until it is collected.
class DailyRewardConditionalMenuButton : public Zelkor::UI::ConditionalMenuButton {
public:
    // FirstVisitToday of the player state.
    bool Condition() override;
};

}  // namespace Zelkor::Engagement::UI
