/*
 * Steps a CounterText frame by frame and compares the number it displays, its text and its
 * reached-target reports with worked-out values. The counter moves its fractional `_value` toward
 * GetTarget() and shows it as a whole number. Tests change the target and run frames of a sixtieth
 * of a second, so a rate of 60 a second is one unit a frame. Time scale is zero throughout, so
 * counting that relied on scaled time would stand still.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "ui/CounterText.h"

using Platform::GameObject;
using Zelkor::UI::CounterText;

namespace CounterTextTests {

// Lets a test move the target at any moment by assigning a field, which the counter sees through
// its overridden GetTarget.
class TargetCounter : public CounterText {
public:
    int target = 0;
    int GetTarget() override { return target; }
};

// A counter on an object with a text, created showing `start`; the run is paused, since
// counters count on real time.
class CounterTextTest : public ::testing::Test {
protected:
    CounterTextTest() { Platform::Time::SetTimeScale(0); }
    // The time scale is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~CounterTextTest() override { Platform::Time::SetTimeScale(1); }

    // The object stays inactive until the target, the settings and the listener are in place,
    // because the counter picks its starting display when activated. The listener notes the
    // displayed value at the moment of the report, which shows whether the display was already up
    // to date.
    TargetCounter& Make(int start, void (*setUp)(TargetCounter&) = nullptr) {
        object = GameObject::Create("coins");
        text = &object->AddComponent<Platform::Text>();
        object->SetActive(false);
        counter = &object->AddComponent<TargetCounter>();
        counter->target = start;
        if (setUp != nullptr) setUp(*counter);
        counter->OnReachedTarget.Add([this] { reached.push_back(counter->displayedValue); });
        object->SetActive(true);
        return *counter;
    }
    void Frame() { runtime.Frame(1.0 / 60); }
    // Frames until the display shows `value` (at most `limit`); the number it took.
    int FramesUntil(int value, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (counter->displayedValue == value) return i;
        }
        // No frame count can be -1, so a value that was missed fails the caller's comparison
        // instead of looking like a slow count.
        return -1;
    }

    Platform::Runtime runtime;
    GameObject* object = nullptr;
    Platform::Text* text = nullptr;
    TargetCounter* counter = nullptr;
    std::vector<int> reached;
};

TEST_F(CounterTextTest, CountsUpAtSixtyASecondOnRealTimeAndReportsReachingTheTargetOnce) {
    TargetCounter& c = Make(10);
    EXPECT_EQ(text->text(), "10");
    EXPECT_EQ(c.GetCurrentValue(), 10);
    c.target = 100;
    for (int i = 0; i < 45; ++i) Frame();  // 0.75 s
    // 45 frames at one unit each take the value from 10 to 55. The display is a whole number,
    // hence its wider tolerance.
    EXPECT_NEAR(c._value, 55, 0.01);
    EXPECT_NEAR(c.displayedValue, 55, 1);
    EXPECT_EQ(text->text(), std::to_string(c.displayedValue));
    EXPECT_TRUE(reached.empty());
    // 90 units at 60 a second: 1.5 s in all (float steps may need one frame more).
    const int more = FramesUntil(100);
    EXPECT_GE(more, 45);
    EXPECT_LE(more, 46);
    EXPECT_EQ(reached, std::vector<int>{100});  // on the frame the display became 100
    EXPECT_EQ(text->text(), "100");
    // Half a second more at the target must neither report again nor move the value.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(reached.size(), 1u);
    EXPECT_FLOAT_EQ(c._value, 100);
}

TEST_F(CounterTextTest, ATargetBelowTheDisplayIsShownOnTheNextFrameByDefault) {
    TargetCounter& c = Make(500);
    c.target = 120;
    Frame();
    EXPECT_EQ(c.displayedValue, 120);
    EXPECT_EQ(text->text(), "120");
    // A drop shown at once still counts as reaching the target, unlike JumpToTargetValue.
    EXPECT_EQ(reached, std::vector<int>{120});
}

TEST_F(CounterTextTest, SpeedsPerSecondAndAsAFractionOfTheDistance) {
    struct Case {
        const char* what;
        void (*setUp)(TargetCounter&);
        int from, to;
        int afterOneFrame, afterTenFrames;
    };
    // Per frame, 600 a second gives 10 and 120 a second gives 2. A fraction of 6 leaves nine
    // tenths of the distance each frame: after ten frames 1000 x 0.9^10 is about 348.7, so a gain
    // shows 651 and a decrease 348. A fraction of 0.01 asks for 10 a second at first, less than
    // the minimum of 60, so it moves by 1.
    const Case cases[] = {
        {"gain 600 a second", [](TargetCounter& c) { c.gainPerSec = 600; }, 0, 1000, 10, 100},
        {"gain 0 jumps", [](TargetCounter& c) { c.gainPerSec = 0; }, 0, 1000, 1000, 1000},
        // rate = max(60, 6 x remaining): a sixtieth-frame takes a tenth of the distance.
        {"gain a fraction of the distance", [](TargetCounter& c) { c.gainPercentPerSec = 6; }, 0,
         1000, 100, 651},
        {"a fraction slower than the minimum",
         [](TargetCounter& c) { c.gainPercentPerSec = 0.01f; }, 0, 1000, 1, 10},
        {"decrease 120 a second", [](TargetCounter& c) { c.decreasePerSec = 120; }, 100, 0, 98, 80},
        {"decrease a fraction", [](TargetCounter& c) { c.decreasePercentPerSec = 6; }, 1000, 0, 900,
         348},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TargetCounter& counter = Make(c.from, c.setUp);
        counter.target = c.to;
        Frame();
        EXPECT_EQ(counter.displayedValue, c.afterOneFrame);
        for (int i = 0; i < 9; ++i) Frame();
        EXPECT_NEAR(counter.displayedValue, c.afterTenFrames, 1);
        // Removes this case's counter so that it does not go on counting during the next one; Make
        // then points the fixture at the new objects.
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(CounterTextTest, JumpingCountingFromAValueAndTheFormat) {
    TargetCounter& c = Make(0, [](TargetCounter& t) { t.format = "#,0"; });
    c.target = 12500;
    c.JumpToTargetValue();
    EXPECT_EQ(c.displayedValue, 12500);
    EXPECT_EQ(text->text(), "12,500");
    EXPECT_EQ(c.GetDisplayedValueText(), "12,500");
    EXPECT_TRUE(reached.empty());  // a jump is not a count

    c.CountToTarget(12000);
    EXPECT_EQ(c.displayedValue, 12500);  // the display follows from the next frame
    // At 6000 a second a frame adds 100. The first frame shows the starting 12000 itself, the
    // second 12100, and the remaining 400 take four more.
    c.gainPerSec = 6000;
    Frame();
    EXPECT_EQ(c.displayedValue, 12000);
    EXPECT_EQ(text->text(), "12,000");
    Frame();
    EXPECT_EQ(c.displayedValue, 12100);
    EXPECT_EQ(text->text(), "12,100");
    EXPECT_EQ(FramesUntil(12500, 10), 4);
    EXPECT_EQ(reached, std::vector<int>{12500});
}

TEST_F(CounterTextTest, CountingFromZeroWhenShown) {
    TargetCounter& c = Make(90, [](TargetCounter& t) { t.countFromZero = true; });
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(c.displayedValue, 0);
    const int frames = FramesUntil(90);
    // 90 units at one a frame take 90 frames, with one spare for float rounding.
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 91);
    EXPECT_EQ(reached, std::vector<int>{90});

    // Shown again: the display starts at 0, the counting value keeps its last value.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(text->text(), "0");
    EXPECT_FLOAT_EQ(c._value, 90);
}

TEST_F(CounterTextTest, WithoutATextWidgetItStillCounts) {
    GameObject* bare = GameObject::Create("bare");
    bare->SetActive(false);
    auto& c = bare->AddComponent<TargetCounter>();
    c.target = 5;
    bare->SetActive(true);
    c.target = 7;
    // A gain of 0 jumps, so one frame is enough to show that the value moves with no text to write
    // to.
    c.gainPerSec = 0;
    Frame();
    EXPECT_EQ(c.GetCurrentValue(), 7);
}

}  // namespace CounterTextTests
