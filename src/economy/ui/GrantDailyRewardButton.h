#pragma once

#include "platform/scene/Component.h"

namespace Zelkor::Engagement::UI {

// The collect button of the daily reward menu. A click grants today's reward, chooses the
// next cycle's items after its last day, clears FirstVisitToday and saves; it grants
// nothing when today's reward was collected already (or there is none: the first visit),
// so a second press, or the menu opened again, pays nothing more.
class GrantDailyRewardButton : public Platform::Component {
public:
    // Subscribes to the click of the button on this object (a NullValueException when
    // there is none).
    void Awake() override;

    // The click; false when nothing was granted.
    bool Grant();
};

}  // namespace Zelkor::Engagement::UI
