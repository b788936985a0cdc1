#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Product::UI {

class StarterPackTimerText;

// The way to the starter-pack offer, with the offer's countdown on its child "TimeText".
// While shown it goes away when the countdown runs out or when the pack is bought.
class StarterPackButton : public Platform::Component {
public:
    static constexpr const char* TIMER_NAME = "TimeText";

    // The child timer, found when the component is created (null without one).
    StarterPackTimerText* timer = nullptr;

    // Hides the button.
    void Hide();

    void Awake() override;
    // Listens to the timer's timeout and to the pack's purchase.
    void OnEnable() override;
    // Stops listening.
    void OnDisable() override;

private:
    Platform::EventToken timeoutToken_ = 0;
    Platform::EventToken purchaseToken_ = 0;
};

}  // namespace Product::UI
