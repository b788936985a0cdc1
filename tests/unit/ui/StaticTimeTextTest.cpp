/*
 * Checks that a time text picks a format by the length of its span and rewrites it on enabling or
 * on request.
 */
#include <gtest/gtest.h>

#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/StaticTimeText.h"

using Platform::GameObject;
using Resolution = Zelkor::UI::TimeText::TimeResolution;

namespace StaticTimeTextTests {

class BestTimeText : public Zelkor::UI::StaticTimeText {
public:
    int seconds = 0;
    int GetTimeInSeconds() override { return seconds; }
};

TEST(StaticTimeText, ShowsItsSpanWhenEnabledAndOnRequest) {
    Platform::Runtime runtime;
    GameObject* o = GameObject::Create("best");
    auto& text = o->AddComponent<Platform::Text>();
    o->SetActive(false);
    auto& t = o->AddComponent<BestTimeText>();
    // Argument 0 is the seconds and argument 1 the minutes. The list must be set before the object
    // is enabled.
    t._formats = {{Resolution::SecondsOnly, "{0} s"}, {Resolution::SecondsMinutes, "{1}:{0:00}"}};
    t.seconds = 42;
    o->SetActive(true);
    EXPECT_EQ(text.text(), "42 s");
    t.seconds = 3725;
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(text.text(), "42 s");  // not every frame
    o->SetActive(false);
    o->SetActive(true);
    // With no format for hours, the minutes run past 59: 3725 = 62 x 60 + 5.
    EXPECT_EQ(text.text(), "62:05");
    t.seconds = 61;
    t.RefreshValue();
    EXPECT_EQ(text.text(), "1:01");
}

}  // namespace StaticTimeTextTests
