#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"
#include "ui/TimerText.h"

using Platform::GameObject;
using Platform::WallClock;
using Zelkor::UI::TimerText;
using Resolution = Zelkor::UI::TimeText::TimeResolution;

namespace TimerTextTests {

// A timer on an object with a text; the wall clock starts half a second after kNow (so
// whole seconds of frames never land on a second's edge) and runs with the runtime's real
// time, which keeps going while the run is paused.
class TimerTextTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1715774400;  // 2024-05-15 12:00:00 UTC

    TimerTextTest() {
        WallClock::StartAt(kNow + 0.5);
        Platform::Time::SetTimeScale(0);
    }
    ~TimerTextTest() override {
        Platform::Time::SetTimeScale(1);
        WallClock::UseSystemClock();
    }

    TimerText& Make(double timeout, std::vector<Zelkor::UI::TimeText::TimeFormat> formats) {
        object = GameObject::Create("timer");
        text = &object->AddComponent<Platform::Text>();
        object->SetActive(false);
        timer = &object->AddComponent<TimerText>();
        timer->_formats = std::move(formats);
        timer->timeout = timeout;
        timer->OnTimeout.Add([this] { ++timeouts; });
        object->SetActive(true);
        return *timer;
    }
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) runtime.Frame(1.0 / 60);
    }

    Platform::Runtime runtime;
    GameObject* object = nullptr;
    Platform::Text* text = nullptr;
    TimerText* timer = nullptr;
    int timeouts = 0;
};

const Zelkor::UI::TimeText::TimeFormat kMinutes{Resolution::SecondsMinutes, "{1}:{0:00}"};
const Zelkor::UI::TimeText::TimeFormat kHours{Resolution::MinutesHours, "{2}:{1:00}:{0:00}"};

TEST_F(TimerTextTest, CountsDownEverySecondAndTimesOutOnce) {
    TimerText& t = Make(kNow + 125, {kMinutes});
    EXPECT_EQ(text->text(), "2:05");
    Seconds(1);
    EXPECT_EQ(text->text(), "2:04");
    EXPECT_EQ(t.displayedSeconds, 124);
    Seconds(60);
    EXPECT_EQ(text->text(), "1:04");
    Seconds(63);
    EXPECT_EQ(text->text(), "0:01");
    EXPECT_EQ(timeouts, 0);
    Seconds(1);
    EXPECT_EQ(text->text(), "0:00");
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(t.timeout, 0);  // the countdown is over
    Seconds(5);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(text->text(), "0:00");
    EXPECT_EQ(t.GetTimeInSeconds(), 0);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerTextTest, APassedTimeoutShowsZeroAndTimesOutExactlyOnce) {
    TimerText& t = Make(kNow - 30, {kMinutes});
    EXPECT_EQ(text->text(), "0:00");  // shown when enabled
    EXPECT_EQ(timeouts, 1);
    Seconds(2);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(t.timeout, 0);

    // The very moment counts as passed.
    TimerText& now = Make(kNow + 4, {});
    EXPECT_EQ(text->text(), "2");
    Seconds(2);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(now.timeout, 0);
    EXPECT_EQ(timeouts, 2);
}

TEST_F(TimerTextTest, WithoutATimeoutNothingCountsOrTimesOut) {
    TimerText& t = Make(0, {kMinutes});
    EXPECT_EQ(text->text(), "0:00");
    Seconds(3);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(t.GetTimeInSeconds(), 0);

    t.InitiateTimeout();  // raises the event, leaves the countdown alone
    EXPECT_EQ(timeouts, 1);
    t.SetTimeout(kNow + 3 + 90);
    t.InitiateTimeout();
    EXPECT_EQ(timeouts, 2);
    EXPECT_EQ(t.timeout, kNow + 93);
    Seconds(1.0 / 60);
    EXPECT_EQ(text->text(), "1:30");
}

TEST_F(TimerTextTest, LongSpansWithAnHoursFormatAreRedrawnOnceAMinute) {
    TimerText& t = Make(kNow + 7200, {kMinutes, kHours});
    EXPECT_EQ(text->text(), "2:00:00");
    Seconds(1);
    EXPECT_EQ(text->text(), "1:59:59");  // a new minute
    Seconds(1);
    EXPECT_EQ(text->text(), "1:59:59");  // same minute: not redrawn
    EXPECT_EQ(t.displayedSeconds, 7199);
    Seconds(58);
    EXPECT_EQ(text->text(), "1:59:59");
    Seconds(1);
    EXPECT_EQ(text->text(), "1:58:59");
    EXPECT_EQ(t.displayedSeconds, 7139);
    // Under an hour the minutes format is used, but with an hours format the
    // once-a-minute rule holds until the last minute: 100 s left shows the minute's first
    // second.
    Seconds(7139 - 100);
    EXPECT_EQ(t.GetTimeInSeconds(), 100);
    EXPECT_EQ(text->text(), "1:59");
    Seconds(1);
    EXPECT_EQ(text->text(), "1:59");
    Seconds(40);
    EXPECT_EQ(text->text(), "0:59");
    Seconds(1);
    EXPECT_EQ(text->text(), "0:58");  // every second in the last minute
}

TEST_F(TimerTextTest, TimeoutFromADate) {
    TimerText& t = Make(0, {kHours});
    const WallClock::DateTime date(2024, 5, 16, 0, 0, 0, WallClock::DateKind::Utc);
    EXPECT_EQ(t.SetTimeout(date), 1715817600);
    EXPECT_EQ(t.timeout, 1715817600);
    Seconds(1.0 / 60);
    EXPECT_EQ(text->text(), "12:00:00");
}

}  // namespace TimerTextTests
