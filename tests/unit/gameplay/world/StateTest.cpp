/*
 * Checks the rules shared by the states: an input handler returns the state that follows, and
 * EnterState switches the holder. Several tests compare the walker's journal, in which recorded
 * states write their calls, so the order of exit and entry is checked along with the final state
 * pointer. Walker::Create starts a walker in Idle, hence the "Idle:exit" at the head of several
 * journals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateTestDoubles.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"

using namespace StateTesting;
using Strings = std::vector<std::string>;

namespace {

// A state that overrides nothing.
class Plain : public State<Walker> {};

class StateTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the runtime must stay above the walker,
    // whose object is created in it.
    Platform::Runtime runtime;
    Walker& walker = Walker::Create("walker");
};

}  // namespace

TEST_F(StateTest, EveryInputStaysInTheStateByDefault) {
    Plain plain;
    // Assigned directly rather than through EnterState, so that only the input handlers are
    // exercised.
    walker.state = &plain;
    Platform::PointerEventData touch;
    Platform::GameObject* other = Platform::GameObject::Create("rock");
    EXPECT_EQ(plain.OnTouchDown(walker, touch), &plain);
    EXPECT_EQ(plain.OnAnimationComplete(walker, "Walk"), &plain);
    EXPECT_EQ(plain.OnContactEnter(walker, *other), &plain);
    EXPECT_EQ(plain.OnContactExit(walker, *other), &plain);
    EXPECT_EQ(plain.OnFrame(walker), &plain);
    EXPECT_EQ(plain.OnPhysicsStep(walker), &plain);
    EXPECT_EQ(walker.state, &plain);
}

TEST_F(StateTest, EnteringExitsTheCurrentStateThenSwitches) {
    Plain plain;
    EXPECT_EQ(Guarded::state().EnterState(walker), &Guarded::state());
    EXPECT_EQ(walker.state, &Guarded::state());
    // Idle's exit ran while Idle was still current, and before the new state's entry.
    EXPECT_EQ(walker.journal, (Strings{"Idle:exit", "Guarded:enter"}));

    walker.journal.clear();
    EXPECT_EQ(plain.EnterState(walker), &plain);
    EXPECT_EQ(walker.state, &plain);
    // Plain is not wrapped in Recorded, so its own entry leaves no line.
    EXPECT_EQ(walker.journal, (Strings{"Guarded:exit"}));
}

TEST_F(StateTest, EnteringTheCurrentStateExitsAndEntersItAgain) {
    Guarded::state().EnterState(walker);
    walker.journal.clear();
    EXPECT_EQ(Guarded::state().EnterState(walker), &Guarded::state());
    // There is no shortcut for a state that is already current.
    EXPECT_EQ(walker.journal, (Strings{"Guarded:exit", "Guarded:enter"}));
}

TEST_F(StateTest, AnEnterThatRefusesLeavesTheCurrentStateAlone) {
    walker.locked = true;
    EXPECT_EQ(Guarded::state().EnterState(walker), &Idle::state());
    EXPECT_EQ(walker.state, &Idle::state());
    // No "Idle:exit" appears: the refusal comes before anything is left.
    EXPECT_EQ(walker.journal, (Strings{"Guarded:refused"}));
}

TEST_F(StateTest, EnteringWithoutAStateToLeaveIsAnError) {
    walker.state = nullptr;
    try {
        Guarded::state().EnterState(walker);
        FAIL() << "no exception";
    } catch (const Platform::InvalidOperationException& e) {
        // The message has to name the holder in quotes, to tell which object was misused.
        EXPECT_NE(std::string(e.what()).find("\"walker\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(walker.state, nullptr);
}

TEST_F(StateTest, StatesAreSharedByEveryHolder) {
    Walker& other = Walker::Create("other");
    Running::state().EnterState(walker);
    Jumping::state().EnterState(other);
    EXPECT_EQ(walker.state, &Running::state());
    EXPECT_EQ(other.state, &Jumping::state());
    EXPECT_EQ(&Running::state(), &Running::state());
    // Each holder keeps its own journal: the states hold nothing of their own.
    EXPECT_EQ(walker.journal, (Strings{"Idle:exit", "Running:enter"}));
    EXPECT_EQ(other.journal, (Strings{"Idle:exit", "Jumping:enter"}));
}
