/*
 * Moves a float towards the target each frame and shows its whole part, touching the text widget
 * only when that whole number changes. `_value` carries the fractions between frames, while
 * `displayedValue` decides the direction of counting. CountToTarget sets `_value` alone, so the
 * next Update brings it to the screen.
 */
#include "ui/CounterText.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/TextFormat.h"

namespace Zelkor::UI {

void CounterText::Awake() {
    text = GetComponent<Platform::Text>();
    if (text == nullptr) {
        Platform::Log::Warning("The counter \"" + gameObject().name() +
                               "\" has no text to write to");
    }
}

void CounterText::OnEnable() {
    if (countFromZero) {
        displayedValue = 0;
    } else {
        displayedValue = GetTarget();
        // Both values must agree here, or the next Update would show the old `_value` again.
        _value = static_cast<float>(displayedValue);
    }
    UpdateDisplayedValue();
}

void CounterText::Update() {
    const int target = GetTarget();
    const auto dt = static_cast<float>(Platform::Time::unscaledDeltaTime());
    const auto goal = static_cast<float>(target);
    if (target > displayedValue) {
        float rate = gainPerSec;
        // With gainPerSec 60 and gainPercentPerSec 2, 100 units to go gives a rate of 200, and 20
        // to go gives 60 rather than 40, so the count doesn't crawl near its end.
        if (gainPercentPerSec > 0) rate = std::max(gainPerSec, gainPercentPerSec * (goal - _value));
        _value += rate * dt;
        // Stops an overshoot on a long frame; a rate of 0 lands on the goal at once.
        if (_value > goal || rate == 0) _value = goal;
    } else if (target < displayedValue) {
        float rate = decreasePerSec;
        if (decreasePercentPerSec > 0) {
            rate = std::max(decreasePerSec, decreasePercentPerSec * (_value - goal));
        }
        _value -= rate * dt;
        if (_value < goal || rate == 0) _value = goal;
    }
    const int shown = static_cast<int>(std::trunc(_value));
    if (shown != displayedValue) {
        displayedValue = shown;
        UpdateDisplayedValue();
        if (displayedValue == target) OnReachedTarget.Raise();
    }
}

void CounterText::JumpToTargetValue() {
    displayedValue = GetTarget();
    _value = static_cast<float>(displayedValue);
    UpdateDisplayedValue();
}

void CounterText::CountToTarget(int fromValue) {
    _value = static_cast<float>(fromValue);
}

void CounterText::UpdateDisplayedValue() {
    if (text != nullptr) text->SetText(GetDisplayedValueText());
}

std::string CounterText::GetDisplayedValueText() {
    return TextFormat::FormatNumber(displayedValue, format);
}

}  // namespace Zelkor::UI
