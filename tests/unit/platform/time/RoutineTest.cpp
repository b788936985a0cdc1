/*
 * Drives coroutines through a real Runtime, frame by frame, and checks when they resume, stop and
 * fail. StartCoroutine runs a routine at once up to its first wait; each later Runtime frame
 * resumes those whose wait is over. Routines write to a journal, whose order and length the tests
 * compare. A routine belongs to a component and ends with it, so the tests also watch the handle
 * and the count of running routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Owner : public Component {};

// Members are initialised in declaration order, so the runtime exists before the object is
// created, and the object before its component is added.
struct Fixture {
    Runtime runtime;
    GameObject* object = GameObject::Create("owner");
    Owner& owner = object->AddComponent<Owner>();
    Journal journal;

    // Frames until `journal` has `size` entries; returns how many frames it took.
    int FramesUntil(std::size_t size, int limit = 1000) {
        // The size is checked before each frame, so a journal that is already long enough gives 0.
        // The limit keeps a routine that never resumes from hanging the test.
        for (int frames = 0; frames < limit; ++frames) {
            if (journal.size() >= size) return frames;
            runtime.Frame(kFrame);
        }
        return -1;
    }
};

// The co_return makes this a coroutine although it never waits. The text is taken by value so that
// it lives in the coroutine's own frame; the journal is a reference and must outlive the routine.
Routine Note(Journal& journal, std::string text) {
    journal.push_back(text);
    co_return;
}

Routine Waits(Journal& journal) {
    journal.push_back("start");
    co_await NextFrame{};
    journal.push_back("next frame " + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{0.5};
    journal.push_back("half second");
    co_await Note(journal, "nested");
    journal.push_back("after nested");
}

}  // namespace

TEST(Routine, RunsAtOnceThenOncePerFrameThroughItsWaits) {
    Fixture f;
    // Frame 1 is spent before the start, so the first wait ends in frame 2, the number the journal
    // shows.
    f.runtime.Frame(kFrame);  // frame 1
    RoutineHandle handle = f.owner.StartCoroutine(Waits(f.journal));
    EXPECT_TRUE(f.runtime.routines().IsRunning(handle));
    EXPECT_EQ(f.journal, (Journal{"start"}));
    f.runtime.Frame(kFrame);
    EXPECT_EQ(f.journal.back(), "next frame 2");
    double started = Time::time();
    f.FramesUntil(3);
    // The small allowance absorbs rounding in the summed frame times. The upper bound demands the
    // first frame that reaches half a second, not a later one.
    EXPECT_GE(Time::time() + 1e-9, started + 0.5);
    EXPECT_LT(Time::time(), started + 0.5 + kFrame);
    // The nested routine and what follows it run in the same frame.
    EXPECT_EQ(f.journal,
              (Journal{"start", "next frame 2", "half second", "nested", "after nested"}));
    EXPECT_FALSE(f.runtime.routines().IsRunning(handle));
}

TEST(Routine, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    Fixture f;
    auto wait = [](Journal& journal, bool real) -> Routine {
        if (real) {
            co_await WaitForRealSeconds{0.25};
        } else {
            co_await WaitForSeconds{0.25};
        }
        journal.push_back(real ? "real" : "game");
    };
    Time::SetTimeScale(0);
    f.owner.StartCoroutine(wait(f.journal, false));
    f.owner.StartCoroutine(wait(f.journal, true));
    // Sixty frames are one second of real time, well past the 0.25 s wait, while game time does
    // not move at all.
    for (int i = 0; i < 60; ++i) f.runtime.Frame(kFrame);
    EXPECT_EQ(f.journal, (Journal{"real"}));
    Time::SetTimeScale(1);
    EXPECT_GT(f.FramesUntil(2), 0);
    EXPECT_EQ(f.journal, (Journal{"real", "game"}));
}

TEST(Routine, ConditionWaitChecksEachLaterFrame) {
    Fixture f;
    bool ready = true;  // already true: still waits for the next frame
    int checks = 0;
    // A lambda coroutine keeps its captures in the lambda object, not in the coroutine frame, so
    // the lambda is a named local that outlives the routine.
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return ready;
        }};
        f.journal.push_back("ready");
    };
    f.owner.StartCoroutine(routine());
    EXPECT_TRUE(f.journal.empty());
    ready = false;
    f.runtime.Frame(kFrame);
    f.runtime.Frame(kFrame);
    // Two frames gave two checks, so the condition was not evaluated at the start, when it was
    // still true.
    EXPECT_EQ(checks, 2);
    ready = true;
    f.runtime.Frame(kFrame);
    EXPECT_EQ(f.journal, (Journal{"ready"}));
}

TEST(Routine, EndsWhenItsOwnerIsDeactivatedOrDestroyed) {
    Fixture f;
    auto forever = [](Journal& journal) -> Routine {
        for (;;) {
            co_await NextFrame{};
            journal.push_back("tick");
        }
    };
    RoutineHandle a = f.owner.StartCoroutine(forever(f.journal));
    f.runtime.Frame(kFrame);
    f.object->SetActive(false);
    // Deactivation ends the routine immediately, before another frame runs.
    EXPECT_FALSE(f.runtime.routines().IsRunning(a));
    f.runtime.Frame(kFrame);
    EXPECT_EQ(f.journal.size(), 1u);
    // Inactive objects cannot start routines.
    bool echo = Log::Echo();
    Log::SetEcho(false);
    // A refused start gives an empty handle, which tests as false.
    EXPECT_FALSE(f.owner.StartCoroutine(forever(f.journal)));
    Log::SetEcho(echo);

    f.object->SetActive(true);
    RoutineHandle b = f.owner.StartCoroutine(forever(f.journal));
    GameObject::Destroy(f.object);
    f.runtime.Frame(kFrame);  // the routine still ticks in the frame of the destroy
    EXPECT_FALSE(f.runtime.routines().IsRunning(b));
    EXPECT_EQ(f.runtime.routines().Count(), 0u);
}

TEST(Routine, StopByHandleAndFromInsideItself) {
    Fixture f;
    // Filled in only after StartCoroutine returns. The routine captures it by reference and waits
    // a frame first, so it reads the finished handle.
    RoutineHandle self;
    auto stopper = [&]() -> Routine {
        co_await NextFrame{};
        // Stopping itself does not cut the routine off in mid-run: the next line still executes,
        // and the routine ends at the following wait.
        f.owner.StopCoroutine(self);  // ends at this wait
        f.journal.push_back("stopped itself");
        co_await NextFrame{};
        f.journal.push_back("never");
    };
    self = f.owner.StartCoroutine(stopper());
    auto other = [&]() -> Routine {
        co_await WaitForSeconds{100};
        f.journal.push_back("never");
    };
    RoutineHandle victim = f.owner.StartCoroutine(other());
    f.owner.StopCoroutine(victim);
    for (int i = 0; i < 5; ++i) f.runtime.Frame(kFrame);
    EXPECT_EQ(f.journal, (Journal{"stopped itself"}));
    EXPECT_EQ(f.runtime.routines().Count(), 0u);
}

TEST(Routine, WaitsForAnotherRoutineToEnd) {
    Fixture f;
    auto slow = [&]() -> Routine {
        co_await WaitForSeconds{0.1};
        f.journal.push_back("slow done");
    };
    // Started before the waiter, because its handle is what the waiter is given.
    RoutineHandle slowHandle = f.owner.StartCoroutine(slow());
    auto waiter = [&](RoutineHandle h) -> Routine {
        co_await WaitForRoutine{h};
        f.journal.push_back("waiter done");
    };
    f.owner.StartCoroutine(waiter(slowHandle));
    f.FramesUntil(2);
    EXPECT_EQ(f.journal, (Journal{"slow done", "waiter done"}));
}

TEST(Routine, FailureIsLoggedWithItsOwnerAndEndsTheRoutine) {
    Fixture f;
    std::vector<LogMessage> logged;
    bool echo = Log::Echo();
    Log::SetEcho(false);
    EventToken token = Log::Subscribe([&](const LogMessage& m) { logged.push_back(m); });
    auto inner = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    };
    auto outer = [&]() -> Routine {
        // The exception from the inner routine is rethrown at this await. Nothing catches it in
        // the outer routine either, so the push below is skipped and the failure is logged once.
        co_await inner();
        f.journal.push_back("never");
    };
    RoutineHandle h = f.owner.StartCoroutine(outer());
    f.runtime.Frame(kFrame);
    // The subscriber writes to a local vector, so it is removed before that vector goes out of
    // scope.
    Log::Unsubscribe(token);
    Log::SetEcho(echo);
    EXPECT_FALSE(f.runtime.routines().IsRunning(h));
    EXPECT_TRUE(f.journal.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].kind, LogKind::UncaughtFailure);
    EXPECT_EQ(logged[0].text, "broken");
    // Made of the object's name, the component's type and the word "routine".
    EXPECT_EQ(logged[0].where, "owner/Owner routine");
}

TEST(Routine, RoutineThatEndsAtOnceGivesAnEmptyHandle) {
    Fixture f;
    // Note has no wait, so it finishes inside StartCoroutine and nothing is left for a handle to
    // refer to.
    RoutineHandle h = f.owner.StartCoroutine(Note(f.journal, "done"));
    EXPECT_FALSE(h);
    EXPECT_EQ(f.journal, (Journal{"done"}));
}
