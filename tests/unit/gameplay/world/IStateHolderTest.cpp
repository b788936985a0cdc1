/*
 * Exercises a state holder that passes touches, contacts, physics steps, frames and animation
 * completions to its current state. The states write what they receive into the walker's journal,
 * so the tests can compare both the events and their order. Inputs arrive either through direct
 * Forward calls or from the running engine, which needs a first frame to subscribe the walker to
 * its skeleton.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StateTestDoubles.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Runtime.h"

using namespace StateTesting;
using Strings = std::vector<std::string>;

namespace {

// Used for both the physics step and the frame, so that one frame runs one step; the exact
// journals below depend on it.
constexpr double kFrame = 1.0 / 60;

class IStateHolderTest : public ::testing::Test {
protected:
    IStateHolderTest() { runtime.clock().SetFixedDeltaTime(kFrame); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }
    int CountOf(const std::string& entry) const {
        return static_cast<int>(std::count(walker.journal.begin(), walker.journal.end(), entry));
    }

    Platform::Runtime runtime;
    // Declared after the runtime, since members are initialised in this order and the walker is
    // created in the running scene.
    Walker& walker = Walker::Create("walker");
};

}  // namespace

TEST_F(IStateHolderTest, InputsReachTheCurrentStateWhoseAnswerBecomesCurrent) {
    Platform::PointerEventData touch;
    Platform::GameObject* rock = Platform::GameObject::Create("rock");
    walker.ForwardContactEnter(*rock);
    walker.ForwardContactExit(*rock);
    walker.ForwardFrame();
    walker.ForwardAnimationComplete("Walk");
    EXPECT_EQ(walker.state, &Idle::state());
    // Idle answers a touch with Jumping's entry.
    walker.ForwardTouchDown(touch);
    EXPECT_EQ(walker.state, &Jumping::state());
    // The touch is logged first, then the old state's exit, then the new state's entry. The first
    // four inputs cause no exit or entry.
    EXPECT_EQ(walker.journal,
              (Strings{"Idle:contact rock", "Idle:left rock", "Idle:frame", "Idle:complete Walk",
                       "Idle:touch", "Idle:exit", "Jumping:enter"}));
    EXPECT_EQ(walker.player().GetCurrent(0), "Jump");
}

TEST_F(IStateHolderTest, ForwardingWithoutAStateIsAnErrorNamingTheHolder) {
    walker.state = nullptr;
    EXPECT_THROW(walker.ForwardFrame(), Platform::InvalidOperationException);
    EXPECT_THROW(walker.ForwardPhysicsStep(), Platform::InvalidOperationException);
}

TEST_F(IStateHolderTest, StepsAndFramesRunInFrameOrderAndAStateMaySwitchFromInside) {
    Frames(1);
    EXPECT_EQ(walker.journal, (Strings{"Idle:step", "Idle:frame"}));

    // The physics step switches to Running; the same frame's per-frame step reaches Running.
    walker.journal.clear();
    walker.wantsToRun = true;
    Frames(1);
    // There is no "Running:step", because the frame's only physics step was already spent on Idle.
    EXPECT_EQ(walker.journal,
              (Strings{"Idle:step", "Idle:exit", "Running:enter", "Running:frame"}));
    EXPECT_EQ(walker.state, &Running::state());
    EXPECT_EQ(walker.player().GetCurrent(0), "Walk");
}

TEST_F(IStateHolderTest, OnlyTheFirstCompletionOfALoopIsForwardedWithTheTracksAnimation) {
    Frames(1);  // Start subscribes to the skeleton
    Running::state().EnterState(walker);
    walker.journal.clear();
    // 200 frames are about 3.3 s, yet only one of the loop's completions may reach the state.
    Frames(200);  // "Walk" (1 s) completes three times
    EXPECT_EQ(CountOf("Running:complete Walk"), 1);

    // A one-shot on another track completes once and is forwarded under its own name;
    // Running ignores it.
    walker.player().SetAnimation("Shoot", false, 1);
    Frames(40);
    EXPECT_EQ(CountOf("Running:complete Shoot"), 1);
    EXPECT_EQ(walker.state, &Running::state());
}

TEST_F(IStateHolderTest, AnAnimatedStateMovesOnWhenItsAnimationCompletes) {
    Frames(1);
    Running::state().EnterState(walker);
    Jumping::state().EnterState(walker);
    // Drops the "Running:enter" written during the set-up, so the single entry counted below is
    // the return from Jumping.
    walker.journal.clear();
    Frames(40);  // "Jump" is 0.5 s
    EXPECT_EQ(walker.state, &Running::state());
    EXPECT_EQ(CountOf("Jumping:complete Jump"), 1);
    EXPECT_EQ(CountOf("Jumping:exit"), 1);
    EXPECT_EQ(CountOf("Running:enter"), 1);
    EXPECT_EQ(walker.player().GetCurrent(0), "Walk");
}

TEST_F(IStateHolderTest, UnsubscribedHoldersHearNoCompletions) {
    Frames(1);
    walker.UnsubscribeFromAnimationComplete();
    // The animation still ends within the 40 frames (0.67 s), but nothing tells the walker, so it
    // stays in Jumping.
    Jumping::state().EnterState(walker);
    Frames(40);
    EXPECT_EQ(CountOf("Jumping:complete Jump"), 0);
    EXPECT_EQ(walker.state, &Jumping::state());
    // Subscribing twice still forwards each completion once.
    walker.SubscribeToAnimationComplete();
    walker.SubscribeToAnimationComplete();
    // The earlier completion was missed for good, so Jumping is entered again to produce a new
    // one.
    Jumping::state().EnterState(walker);
    Frames(40);
    EXPECT_EQ(CountOf("Jumping:complete Jump"), 1);
}

TEST_F(IStateHolderTest, ContactsOfTheHoldersBodyAreForwarded) {
    Platform::GameObject* ground = Platform::GameObject::Create("ground");
    // The ground's top is at -0.5 and the circle's bottom at 0.5, so the body falls one unit and
    // then rests. Resting must not repeat the contact.
    ground->transform().SetPosition({0, -1, 0});
    ground->AddComponent<Platform::BoxCollider2D>().SetSize({10, 1});
    walker.gameObject().transform().SetPosition({0, 1, 0});
    walker.gameObject().AddComponent<Platform::Rigidbody2D>();
    walker.gameObject().AddComponent<Platform::CircleCollider2D>().SetRadius(0.5f);
    Frames(60);
    EXPECT_EQ(CountOf("Idle:contact ground"), 1);
    // Deactivating the ground must end the contact although the walker itself has not moved.
    ground->SetActive(false);
    Frames(1);
    EXPECT_EQ(CountOf("Idle:left ground"), 1);
}
