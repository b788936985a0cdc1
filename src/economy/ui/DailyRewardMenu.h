#pragma once

#include "platform/scene/Component.h"

namespace Product::UI {

// On the daily reward menu's animation: each time the menu is shown it sets the animation
// flag "showGrandReward" to whether today is the cycle's last day and fires the trigger
// "startAnimation".
class DailyRewardMenu : public Platform::Component {
public:
    static constexpr const char* SHOW_GRAND_REWARD = "showGrandReward";
    static constexpr const char* START_ANIMATION = "startAnimation";

    void OnEnable() override;
};

}  // namespace Product::UI
