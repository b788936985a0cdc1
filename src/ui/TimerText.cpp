/*
 * Counts down to a Unix timestamp, with timeout 0 meaning that none is running. Update polls the
 * remaining time and redraws when the shown text would change.
 */
#include "ui/TimerText.h"

#include <cmath>

#include "platform/canvas/Text.h"
#include "utils/TimeUtils.h"

namespace Zelkor::UI {

double TimerText::SetTimeout(const Platform::WallClock::DateTime& date) {
    timeout = Utils::TimeUtils::ConvertToUnixTimestamp(date);
    return timeout;
}

void TimerText::InitiateTimeout() {
    OnTimeout.Raise();
}

int TimerText::GetTimeInSeconds() {
    if (timeout == 0) return 0;
    const double left = std::floor(timeout - Utils::TimeUtils::NowUnixTimestamp());
    if (left > 0) return left >= 2147483647.0 ? 2147483647 : static_cast<int>(left);
    // Cleared before the event is raised, so later readings do not raise it again and a handler
    // can set a new timeout.
    timeout = 0;
    OnTimeout.Raise();
    return 0;
}

void TimerText::UpdateDisplayedValue() {
    if (text != nullptr) text->SetText(GetValueText());
}

void TimerText::OnEnable() {
    UpdateDisplayedValue();
}

void TimerText::Update() {
    if (timeout == 0) return;
    const int t = GetTimeInSeconds();
    // With an hours format, spans of a minute or more redraw only when the minute changes.
    if (t != displayedSeconds && (t < 60 || formats.count(TimeResolution::MinutesHours) == 0 ||
                                  t / 60 != displayedSeconds / 60)) {
        UpdateDisplayedValue();
        displayedSeconds = t;
    }
}

}  // namespace Zelkor::UI
