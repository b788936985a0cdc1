/*
 * Checks the waiting, delaying and chaining routines by starting them on an Owner component and
 * stepping a Runtime by hand. Starting a routine runs it up to its first wait at once, and one
 * that ends there gives back an empty handle. Actions write to a journal, so a test can see both
 * their order and how many frames passed before them. The pause tests set the time scale to 0 to
 * separate game time from real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"
#include "utils/CoroutineUtils.h"

using Platform::Routine;
using Zelkor::Utils::CoroutineUtils;
using Journal = std::vector<std::string>;

namespace {

// With this step 0.5 s is 30 frames and 0.25 s is 15, which gives the lower bounds in the tests.
// The upper bounds leave a frame or two for rounding and for handing over between routines.
constexpr double kFrame = 1.0 / 60.0;

class Owner : public Platform::Component {};

struct Fixture {
    // The order of declaration matters: the runtime comes first, and the owner reference is taken
    // from the object created just before it.
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("owner");
    Owner& owner = object->AddComponent<Owner>();
    Journal journal;

    Fixture() { runtime.Frame(kFrame); }
    bool Running(Platform::RoutineHandle h) { return runtime.routines().IsRunning(h); }
    // Frames run until `journal` has `size` entries; -1 past `limit`.
    int FramesUntil(std::size_t size, int limit = 600) {
        // The journal is looked at before each frame, so 0 means the entry was already there. With
        // a limit of 120 the last look comes after 120 frames; one more frame then runs before -1
        // is returned.
        for (int frames = 0; frames <= limit; ++frames) {
            if (journal.size() >= size) return frames;
            runtime.Frame(kFrame);
        }
        return -1;
    }
};

}  // namespace

TEST(CoroutineUtils, WaitForRealSecondsZeroEndsInTheFrameItStarts) {
    Fixture f;
    Platform::RoutineHandle h = f.owner.StartCoroutine(CoroutineUtils::WaitForRealSeconds(0));
    EXPECT_FALSE(h);  // ended before waiting
    EXPECT_FALSE(f.Running(h));
}

TEST(CoroutineUtils, WaitForRealSecondsIgnoresTheTimeScale) {
    Fixture f;
    // With game time stopped, real time alone can end the wait.
    Platform::Time::SetTimeScale(0);
    Platform::RoutineHandle h = f.owner.StartCoroutine(CoroutineUtils::WaitForRealSeconds(0.5));
    int frames = 0;
    // The cap keeps a wait that never ends from hanging the test; it would fail the upper bound
    // below instead.
    while (f.Running(h) && frames < 100) {
        f.runtime.Frame(kFrame);
        ++frames;
    }
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
}

TEST(CoroutineUtils, DelaySecondsWaitsGameTimeAndStopsWhilePaused) {
    Fixture f;
    f.owner.StartCoroutine(CoroutineUtils::DelaySeconds([&] { f.journal.push_back("game"); }, 0.5));
    const int frames = f.FramesUntil(1);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);

    // At time scale 0 it never fires, until the scale is raised again.
    Fixture paused;
    Platform::Time::SetTimeScale(0);
    paused.owner.StartCoroutine(
        CoroutineUtils::DelaySeconds([&] { paused.journal.push_back("game"); }, 0.25));
    // 120 frames are 2 s of real time, eight times the delay, so a delay counting real time would
    // have fired long before.
    EXPECT_EQ(paused.FramesUntil(1, 120), -1);
    Platform::Time::SetTimeScale(1);
    // The paused frames added nothing to the wait, so the full 0.25 s, or 15 frames, is still to
    // come.
    EXPECT_GE(paused.FramesUntil(1), 15);
}

TEST(CoroutineUtils, DelayRealSecondsFiresOnTimeWhilePaused) {
    Fixture f;
    Platform::Time::SetTimeScale(0);
    f.owner.StartCoroutine(CoroutineUtils::DelayRealSeconds(
        f.owner, [&] { f.journal.push_back("real"); }, 0.25));
    // The inner wait runs as its own routine on the context.
    EXPECT_EQ(f.runtime.routines().Count(), 2u);
    const int frames = f.FramesUntil(1);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);  // the wait ends, then the outer routine sees it a frame later
    EXPECT_EQ(f.journal, (Journal{"real"}));
    f.runtime.Frame(kFrame);
    // Both the outer routine and the inner wait are gone, so a finished delay leaves nothing
    // behind on its owner.
    EXPECT_EQ(f.runtime.routines().Count(), 0u);

    // With no delay the action comes at once.
    f.journal.clear();
    f.owner.StartCoroutine(CoroutineUtils::DelayRealSeconds(
        f.owner, [&] { f.journal.push_back("now"); }, 0));
    // No frame runs between the start and this check: with a delay of 0 the inner wait and the
    // outer routine both finish inside StartCoroutine.
    EXPECT_EQ(f.journal, (Journal{"now"}));
}

TEST(CoroutineUtils, WaitForConditionChecksAtOnceThenEveryFrame) {
    Fixture f;
    int checks = 0;
    bool ready = false;
    f.owner.StartCoroutine(CoroutineUtils::WaitForCondition(
        [&] {
            ++checks;
            return ready;
        },
        [&] { f.journal.push_back("ready"); }));
    EXPECT_EQ(checks, 1);
    f.runtime.Frame(kFrame);
    f.runtime.Frame(kFrame);
    // One check when started and one in each of the two frames. The fourth, below, finds the
    // condition true, and the count then staying at 4 shows that the routine has stopped.
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(f.journal.empty());
    ready = true;
    f.runtime.Frame(kFrame);
    EXPECT_EQ(f.journal, (Journal{"ready"}));
    f.runtime.Frame(kFrame);
    EXPECT_EQ(checks, 4);  // ended

    // Already true: the action runs at once; no action is fine.
    Platform::RoutineHandle h = f.owner.StartCoroutine(CoroutineUtils::WaitForCondition(
        [] { return true; }, [&] { f.journal.push_back("at once"); }));
    EXPECT_FALSE(h);
    EXPECT_EQ(f.journal.back(), "at once");
    EXPECT_FALSE(f.owner.StartCoroutine(CoroutineUtils::WaitForCondition([] { return true; })));
}

TEST(CoroutineUtils, DoActsBeforeTheFirstFrameThenLastsOneFrame) {
    Fixture f;
    Platform::RoutineHandle h =
        f.owner.StartCoroutine(CoroutineUtils::Do([&] { f.journal.push_back("done"); }));
    EXPECT_EQ(f.journal, (Journal{"done"}));
    // The action is already done, but the routine lives until the next frame. In a chain this puts
    // one frame between a Do step and the step after it.
    EXPECT_TRUE(f.Running(h));
    f.runtime.Frame(kFrame);
    EXPECT_FALSE(f.Running(h));
}

TEST(CoroutineUtils, ChainRunsEachRoutineAfterThePreviousEnded) {
    Fixture f;
    std::vector<Routine> steps;
    // The frame number is read when the action runs, not when the step is built, so the journal
    // records when the chain reached it.
    steps.push_back(CoroutineUtils::Do(
        [&] { f.journal.push_back("one " + std::to_string(Platform::Time::frameCount())); }));
    steps.push_back(CoroutineUtils::DelaySeconds(
        [&] { f.journal.push_back("two " + std::to_string(Platform::Time::frameCount())); }, 0.1));
    steps.push_back(CoroutineUtils::Do([&] { f.journal.push_back("three"); }));
    const long long start = Platform::Time::frameCount();
    f.owner.StartCoroutine(CoroutineUtils::Chain(f.owner, std::move(steps)));
    EXPECT_EQ(f.journal, (Journal{"one " + std::to_string(start)}));
    // These two checks stop the test on failure, because the entries at index 1 and 2 are read
    // below.
    ASSERT_GT(f.FramesUntil(3), 0);
    ASSERT_EQ(f.journal.size(), 3u);
    // The delay started only after the first step ended (one frame later).
    const long long two = std::stoll(f.journal[1].substr(4));
    // One frame for the first step plus the 6 frames that make up 0.1 s.
    EXPECT_GE(two - start, 7);
    EXPECT_EQ(f.journal[2], "three");
}

TEST(CoroutineUtils, RoutinesEndWithTheirOwner) {
    Fixture f;
    f.owner.StartCoroutine(CoroutineUtils::DelaySeconds([&] { f.journal.push_back("late"); }, 0.1));
    f.owner.StartCoroutine(CoroutineUtils::DelayRealSeconds(
        f.owner, [&] { f.journal.push_back("real"); }, 0.1));
    // Switching the object off ends its routines at once, including the inner wait of the
    // real-time delay: the count is 0 before another frame runs. The 30 frames below are 0.5 s,
    // well past both delays.
    f.object->SetActive(false);
    EXPECT_EQ(f.runtime.routines().Count(), 0u);
    for (int i = 0; i < 30; ++i) f.runtime.Frame(kFrame);
    EXPECT_TRUE(f.journal.empty());
}
