/*
 * Checks how animated states drive a walker: entering one plays its animation on track 0, and the
 * completion of that same animation moves the walker on to the end state. The states are shared
 * objects reached through state(), so what changes is kept in the walker: its current state, its
 * skeleton's tracks and a journal of calls. Completions are passed in by hand, so most tests need
 * no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateTestDoubles.h"
#include "platform/core/Exceptions.h"
#include "platform/render/TrackEntry.h"
#include "platform/scene/Runtime.h"

using namespace StateTesting;
using Strings = std::vector<std::string>;

namespace {

class AnimatedStateTest : public ::testing::Test {
protected:
    // The same step as the frames run below, so 30 of them make half a second.
    AnimatedStateTest() { runtime.clock().SetFixedDeltaTime(1.0 / 60); }

    Platform::TrackEntry* Track(int track) const {
        return walker.skeleton().state().GetCurrent(track);
    }

    Platform::Runtime runtime;
    // Declared after the runtime, so the walker is created once the runtime exists.
    Walker& walker = Walker::Create("walker");
};

}  // namespace

TEST_F(AnimatedStateTest, EnteringPlaysItsAnimationOnceOnTrackZero) {
    EXPECT_EQ(Jumping::state().EnterState(walker), &Jumping::state());
    ASSERT_NE(Track(0), nullptr);
    EXPECT_EQ(Track(0)->animationName(), "Jump");
    EXPECT_FALSE(Track(0)->loop());
    EXPECT_EQ(walker.player().GetCurrentAnimation(0), "Jump");
    EXPECT_EQ(Jumping::state().animation, "Jump");
    EXPECT_EQ(Jumping::state().endState, &Running::state());
}

TEST_F(AnimatedStateTest, CompletionsOfOtherAnimationsAreIgnored) {
    Jumping::state().EnterState(walker);
    // Drops what entering wrote, leaving only the completions to compare.
    walker.journal.clear();
    // The empty name and the lower-case "jump" show that the name must match exactly, case
    // included.
    for (const char* other : {"Walk", "Shoot", "", "jump"}) {
        EXPECT_EQ(Jumping::state().OnAnimationComplete(walker, other), &Jumping::state()) << other;
    }
    EXPECT_EQ(walker.state, &Jumping::state());
    EXPECT_EQ(Track(0)->animationName(), "Jump");
    // Ignored completions still reach the state and are journaled; they just cause no exit or
    // enter.
    EXPECT_EQ(walker.journal, (Strings{"Jumping:complete Walk", "Jumping:complete Shoot",
                                       "Jumping:complete ", "Jumping:complete jump"}));
}

TEST_F(AnimatedStateTest, ItsOwnCompletionEntersTheEndState) {
    Jumping::state().EnterState(walker);
    walker.journal.clear();
    // The result is the state the walker ends up in, not the one that was asked.
    EXPECT_EQ(Jumping::state().OnAnimationComplete(walker, "Jump"), &Running::state());
    EXPECT_EQ(walker.state, &Running::state());
    // The old state is left before the new one is entered.
    EXPECT_EQ(walker.journal, (Strings{"Jumping:complete Jump", "Jumping:exit", "Running:enter"}));
    EXPECT_EQ(Track(0)->animationName(), "Walk");
    EXPECT_TRUE(Track(0)->loop());
}

TEST_F(AnimatedStateTest, WithoutAnEndStateItStays) {
    // Overridden, as the game's final states do.
    Dying::state().EnterState(walker);
    EXPECT_EQ(Dying::state().OnAnimationComplete(walker, "Die"), &Dying::state());
    // Not overridden: no end state to go to, so it stays too.
    Stuck::state().EnterState(walker);
    EXPECT_EQ(Stuck::state().OnAnimationComplete(walker, "Jump"), &Stuck::state());
    EXPECT_EQ(walker.state, &Stuck::state());
}

TEST_F(AnimatedStateTest, ALoopingStatePlaysLoopingAndReenteringRestartsIt) {
    EXPECT_EQ(Running::state().EnterState(walker), &Running::state());
    ASSERT_NE(Track(0), nullptr);
    EXPECT_EQ(Track(0)->animationName(), "Walk");
    EXPECT_TRUE(Track(0)->loop());

    for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 60);
    EXPECT_NEAR(Track(0)->trackTime(), 0.5, 1e-6);
    walker.journal.clear();
    // Entering the current state is not skipped: it exits, enters and plays from time 0 again.
    Running::state().EnterState(walker);
    EXPECT_EQ(walker.journal, (Strings{"Running:exit", "Running:enter"}));
    EXPECT_EQ(Track(0)->trackTime(), 0);
}

TEST_F(AnimatedStateTest, EnteringWithoutAnAnimationPlayerIsAnError) {
    walker.animationPlayer = nullptr;
    EXPECT_THROW(Jumping::state().EnterState(walker), Platform::NullValueException);
    // Set directly, so no enter or exit runs and the looping state is tried from a plain start.
    walker.state = &Idle::state();
    EXPECT_THROW(Running::state().EnterState(walker), Platform::NullValueException);
}
