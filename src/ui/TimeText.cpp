/*
 * Awake turns the scene's format list into a map by resolution, and GetValueText picks the entry
 * for the span's length and fills it through TextFormat. Before Awake has run, the map is empty
 * unless filled directly.
 */
#include "ui/TimeText.h"

#include <array>
#include <cstdint>

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/TextFormat.h"

namespace Zelkor::UI {

void TimeText::Awake() {
    text = GetComponent<Platform::Text>();
    if (text == nullptr) {
        Platform::Log::Warning("The time text \"" + gameObject().name() +
                               "\" has no text to write to");
    }
    for (const TimeFormat& f : _formats) formats[f.resolution] = f.format;
    _formats.clear();
    _formats.shrink_to_fit();
}

std::string TimeText::GetValueText() {
    const int t = GetTimeInSeconds();
    const std::string* format = nullptr;
    int hours = 0;
    int minutes = 0;
    int seconds = t;
    if (auto it = formats.find(TimeResolution::MinutesHours); it != formats.end()) {
        format = &it->second;
        hours = t / 3600;
        minutes = (t / 60) % 60;
        seconds = t % 60;
    }
    // Replaces the hours format for spans under an hour. With no hours format it takes longer
    // spans too and minutes run past 59: 3725 seconds give 62 minutes and 5 seconds.
    if (auto it = formats.find(TimeResolution::SecondsMinutes);
        it != formats.end() && (t < 3600 || format == nullptr)) {
        format = &it->second;
        minutes = t / 60;
        seconds = t % 60;
    }
    if (auto it = formats.find(TimeResolution::SecondsOnly);
        it != formats.end() && (t < 60 || format == nullptr)) {
        format = &it->second;
    }
    const std::array<std::int32_t, 3> args{seconds, minutes, hours};
    return TextFormat::Format(format != nullptr ? *format : std::string("{0}"), args);
}

}  // namespace Zelkor::UI
