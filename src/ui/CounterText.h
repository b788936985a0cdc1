#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::UI {

// A number on screen that counts towards a target (GetTarget, supplied by the subclass)
// over real time, so it counts while the game is paused: upwards at `gainPerSec` at least
// (faster with `gainPercentPerSec`), downwards likewise with the decrease speeds, which
// by default make it jump down at once. It writes to the text widget on its own object.
class CounterText : public Platform::Component {
public:
    // Number pattern of the display (TextFormat); empty = plain decimal.
    std::string format;
    // The counting value.
    float _value = 0;
    // The value shown.
    int displayedValue = 0;
    // Minimum counting speeds, units per second; 0 jumps at once.
    float gainPerSec = 60;
    float decreasePerSec = 0;
    // Speeds as a fraction of the remaining distance per second; 0 = not used.
    float gainPercentPerSec = 0;
    float decreasePercentPerSec = 0;
    // When enabled, start the display from 0.
    bool countFromZero = false;

    // Raised when the display reaches the target.
    Platform::Event<> OnReachedTarget;

    // The number the counter counts towards.
    virtual int GetTarget() = 0;

    // displayedValue.
    int GetCurrentValue() const { return displayedValue; }
    // Shows the target at once.
    void JumpToTargetValue();
    // Counts from `fromValue`, from the next frame on.
    void CountToTarget(int fromValue);
    // Writes the displayed value to the text widget.
    void UpdateDisplayedValue();
    // The displayed value in `format`.
    std::string GetDisplayedValueText();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    // The text widget on the object, found when created (null when it has none).
    Platform::Text* text = nullptr;
};

}  // namespace Zelkor::UI
