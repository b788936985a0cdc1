#pragma once

#include "platform/core/Event.h"
#include "platform/time/WallClock.h"
#include "ui/TimeText.h"

namespace Zelkor::UI {

// A countdown to a moment (`timeout`, Unix seconds) on the wall clock, shown as a time
// text of the time left; when the moment passes it shows 0 and raises OnTimeout once.
// Spans shown in the minutes-and-hours format are redrawn once a minute, shorter ones
// every second.
class TimerText : public TimeText {
public:
    // The second last shown.
    int displayedSeconds = 0;
    // The moment counted down to, in Unix seconds; 0 = no countdown.
    double timeout = 0;

    // Raised when the countdown ends (and by InitiateTimeout).
    Platform::Event<> OnTimeout;

    void SetTimeout(double unixSeconds) { timeout = unixSeconds; }
    // Counts down to `date`; returns it in Unix seconds.
    double SetTimeout(const Platform::WallClock::DateTime& date);
    // Raises OnTimeout now, leaving the countdown as it is.
    void InitiateTimeout();
    // Writes the time left to the text widget.
    void UpdateDisplayedValue();

    // Whole seconds left; 0 without a countdown. The first call that finds the moment
    // passed ends the countdown and raises OnTimeout.
    int GetTimeInSeconds() override;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Zelkor::UI
