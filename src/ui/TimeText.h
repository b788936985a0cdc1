#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::UI {

// A span of time (GetTimeInSeconds, supplied by the subclass) as text, in the format of
// the coarsest resolution the span needs among those given: spans under a minute in the
// seconds-only format, under an hour in the seconds-and-minutes format, longer ones in the
// minutes-and-hours format. Formats are composite formats (TextFormat) of seconds {0},
// minutes {1} and hours {2}. It writes to the text widget on its own object.
class TimeText : public Platform::Component {
public:
    enum class TimeResolution { SecondsOnly = 0, SecondsMinutes = 1, MinutesHours = 2 };

    struct TimeFormat {
        TimeResolution resolution = TimeResolution::SecondsOnly;
        std::string format = "{1}:{0:00}";
    };

    // The formats as the scene gives them; made into `formats` when created, then released.
    std::vector<TimeFormat> _formats;
    // Format by resolution (a later entry of `_formats` for the same resolution wins).
    std::map<TimeResolution, std::string> formats;

    // The span shown, in whole seconds.
    virtual int GetTimeInSeconds() = 0;

    // The span in the format its length calls for; "{0}" (plain seconds) with no formats.
    std::string GetValueText();

    void Awake() override;

protected:
    // The text widget on the object, found when created (null when it has none).
    Platform::Text* text = nullptr;
};

}  // namespace Zelkor::UI
