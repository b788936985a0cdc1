/*
 * Checks how a number of seconds becomes text through a list of formats keyed by resolution.
 * SpanText swaps the time source for a plain field, so a test sets the seconds and reads
 * GetValueText with no clock involved. Make fills the format list on an inactive object and then
 * activates it. The tests run spans through different lists, then look at the lookup built from
 * the list and at a placeholder that cannot be filled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/TimeText.h"

using Platform::GameObject;
using Zelkor::UI::TimeText;
using Resolution = TimeText::TimeResolution;

namespace TimeTextTests {

class SpanText : public TimeText {
public:
    int seconds = 0;
    int GetTimeInSeconds() override { return seconds; }
};

// The list has to be filled while the object is inactive, so that it is there when activation
// comes. On return `_formats` is empty and its entries are found in `formats`. Callers create a
// Runtime first.
SpanText& Make(std::vector<TimeText::TimeFormat> formats) {
    GameObject* o = GameObject::Create("span");
    o->AddComponent<Platform::Text>();
    o->SetActive(false);
    auto& t = o->AddComponent<SpanText>();
    t._formats = std::move(formats);
    o->SetActive(true);
    return t;
}

const TimeText::TimeFormat kSeconds{Resolution::SecondsOnly, "{0}s"};
const TimeText::TimeFormat kMinutes{Resolution::SecondsMinutes, "{1}:{0:00}"};
const TimeText::TimeFormat kHours{Resolution::MinutesHours, "{2}:{1:00}:{0:00}"};

TEST(TimeText, TheSpanPicksTheCoarsestFormatItNeeds) {
    Platform::Runtime runtime;
    struct Case {
        const char* what;
        std::vector<TimeText::TimeFormat> formats;
        int seconds;
        const char* text;
    };
    // The largest unit of the chosen format is not wrapped: 3725 s is 1:02:05 with hours, but
    // 62:05 when minutes are the coarsest. If the fitting resolution is missing, 125 s with only
    // seconds and hours goes up to hours, while 3725 s with only seconds and minutes falls back to
    // minutes.
    const Case cases[] = {
        {"all, under a minute", {kSeconds, kMinutes, kHours}, 5, "5s"},
        {"all, 59 s", {kSeconds, kMinutes, kHours}, 59, "59s"},
        {"all, a minute", {kSeconds, kMinutes, kHours}, 60, "1:00"},
        {"all, under an hour", {kSeconds, kMinutes, kHours}, 3599, "59:59"},
        {"all, an hour", {kSeconds, kMinutes, kHours}, 3600, "1:00:00"},
        {"all, 3725 s", {kSeconds, kMinutes, kHours}, 3725, "1:02:05"},
        {"all, nothing left", {kSeconds, kMinutes, kHours}, 0, "0s"},
        {"all, over a day", {kSeconds, kMinutes, kHours}, 90061, "25:01:01"},
        {"minutes only, 3725 s", {kMinutes}, 3725, "62:05"},
        {"minutes only, 5 s", {kMinutes}, 5, "0:05"},
        {"hours only, 5 s", {kHours}, 5, "0:00:05"},
        {"seconds only, 3725 s", {kSeconds}, 3725, "3725s"},
        {"seconds and hours, 125 s", {kSeconds, kHours}, 125, "0:02:05"},
        {"seconds and hours, 30 s", {kSeconds, kHours}, 30, "30s"},
        {"seconds and minutes, 3725 s", {kSeconds, kMinutes}, 3725, "62:05"},
        {"none, 3725 s", {}, 3725, "3725"},
        {"none, 0 s", {}, 0, "0"},
        {"the default format", {TimeText::TimeFormat{Resolution::SecondsMinutes}}, 125, "2:05"},
        {"a later format of a resolution wins",
         {kMinutes, {Resolution::SecondsMinutes, "{1} min {0} s"}},
         125,
         "2 min 5 s"},
        {"hours text", {{Resolution::MinutesHours, "{2}h {1:00}m"}}, 7500, "2h 05m"},
    };
    for (const Case& c : cases) {
        SpanText& t = Make(c.formats);
        t.seconds = c.seconds;
        EXPECT_EQ(t.GetValueText(), c.text) << c.what;
    }
}

TEST(TimeText, FormatsAreBuiltWhenCreated) {
    Platform::Runtime runtime;
    const TimeText::TimeFormat plain;
    EXPECT_EQ(plain.resolution, Resolution::SecondsOnly);
    EXPECT_EQ(plain.format, "{1}:{0:00}");

    SpanText& t = Make({kSeconds, kHours});
    EXPECT_TRUE(t._formats.empty());  // released
    EXPECT_EQ(t.formats.size(), 2u);
    EXPECT_EQ(t.formats.at(Resolution::MinutesHours), "{2}:{1:00}:{0:00}");
    EXPECT_EQ(t.formats.count(Resolution::SecondsMinutes), 0u);

    // Activation accepts the bad placeholder; the exception comes only when the text is made.
    SpanText& bad = Make({{Resolution::SecondsOnly, "{3}"}});
    EXPECT_THROW(bad.GetValueText(), Platform::FormatException);
}

}  // namespace TimeTextTests
