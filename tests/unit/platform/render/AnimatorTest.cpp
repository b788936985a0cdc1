/*
 * Drives an Animator through a real Runtime in steps of a sixtieth of a second and checks where
 * its states, parameters and events end up. Tests add states first, then the transitions between
 * them, because a transition to an unknown state is refused. Calls such as SetTrigger and SetBool
 * record a value that a later frame acts on, while Play changes the state at once. Times are
 * normalised, so 1 is one full duration of the state whatever its length in seconds. The time
 * scale and the log are reached through static calls, so tests that touch them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace Platform;

namespace {

constexpr double kFrame = 1.0 / 60;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        object = GameObject::Create("menu");
        animator = &object->AddComponent<Animator>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }
    // Leaves onUpdate and events unset. A test that needs them fills them in before moving the
    // state into AddState.
    Animator::State MakeState(std::string name, float duration, bool loop) {
        Animator::State s;
        s.name = std::move(name);
        s.duration = duration;
        s.loop = loop;
        return s;
    }

    // Members are constructed in declaration order before the constructor body runs, so the
    // runtime already exists when the body creates the object.
    Runtime runtime;
    // Plain pointers that the fixture does not delete.
    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysAStateAtANormalisedTimeAndDrivesItsProperty) {
    animator->AddState(MakeState("Idle", 1, true));
    Animator::State slide = MakeState("Slide", 2, false);
    // The callback receives the normalised time, so x is ten times the progress: 0.5 gives 5.
    slide.onUpdate = [this](float t) { object->transform().SetLocalPosition({t * 10, 0, 0}); };
    animator->AddState(std::move(slide));
    EXPECT_EQ(animator->currentStateName(), "Idle");  // the first state is the default

    animator->Play("Slide", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "Slide");
    EXPECT_TRUE(animator->IsInState("Slide"));
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("Slide"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 5);  // at once
    Frames(30);  // half a second of a two-second state
    // Half a second of two is 0.25, added to the entry time of 0.5.
    EXPECT_NEAR(animator->normalizedTime(), 0.75f, 1e-4f);
    EXPECT_NEAR(object->transform().localPosition().x, 7.5f, 1e-3f);
    Frames(60);  // past the end: time counts on, the property holds the end
    // Another second adds 0.5 and gives 1.25. The callback is handed 1 rather than 1.25, which is
    // why x stops at 10.
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-4f);
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 10);

    // Showing a state at a chosen time each frame (speed 0 keeps it there).
    animator->SetSpeed(0);
    // Playing the state that is already current moves it back from beyond its end to 0.2. The hash
    // selects the same state as the name does.
    animator->Play(Animator::StringToHash("Slide"), 0.2f);
    Frames(5);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.2f);
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 2);
}

TEST_F(AnimatorTest, TriggersTakeOneTransitionEachAndStaySetUntilUsed) {
    animator->AddState(MakeState("Idle", 1, true));
    animator->AddState(MakeState("Hit", 0.5f, false));
    animator->AddState(MakeState("Other", 1, true));
    // An empty source name lets the transition start from any state. The empty fourth value means
    // it has no exit time.
    animator->AddTransition({"", "Hit", {{"Hit", Animator::ConditionMode::Trigger}}, {}, false});
    // With no condition, the exit time alone decides: at 1.0 the state has run its full 0.5 s.
    animator->AddTransition({"Hit", "Idle", {}, 1.0f, false});
    animator->AddTransition(
        {"Other", "Idle", {{"Back", Animator::ConditionMode::Trigger}}, {}, false});
    std::vector<std::string> changes;
    animator->onStateChanged.Add([&](const std::string& from, const std::string& to) {
        changes.push_back(from + ">" + to);
    });

    animator->SetTrigger("Hit");
    animator->SetTrigger("Hit");  // setting twice is still one trigger
    EXPECT_TRUE(animator->IsTriggerSet("Hit"));
    // Setting the trigger did not change the state yet. The frame takes the transition and uses
    // the trigger up.
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    EXPECT_FALSE(animator->IsTriggerSet("Hit"));
    // Forty frames are about 0.67 s, longer than the 0.5 s of Hit. Had the trigger survived, the
    // any-state transition would enter Hit again and the list of changes would be longer.
    Frames(40);  // the one-shot ends and its exit-time transition returns to Idle
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(changes, (std::vector<std::string>{"Idle>Hit", "Hit>Idle"}));

    // A trigger nothing uses in this state waits for one that does.
    animator->SetTrigger("Back");
    // Idle has no transition on Back, so these frames leave the trigger set.
    Frames(5);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("Back"));
    // In Other the waiting trigger finds its transition, so one frame is enough to return to Idle.
    animator->Play("Other");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Back"));
    // A reset trigger does nothing.
    animator->SetTrigger("Hit");
    // The transition to Hit applies from any state, so without the reset the next frame would
    // leave Idle.
    animator->ResetTrigger("Hit");
    Frames(3);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolsDriveTransitionsBothWays) {
    animator->AddState(MakeState("Closed", 1, true));
    animator->AddState(MakeState("Opened", 1, true));
    animator->AddBool("Rise");
    // Opened is both a state and a parameter here, and the two do not clash. The parameter is not
    // added with AddBool: naming it in a condition is enough for SetBool to find it.
    animator->AddTransition(
        {"Closed", "Opened", {{"Opened", Animator::ConditionMode::If}}, {}, false});
    animator->AddTransition(
        {"Opened", "Closed", {{"Opened", Animator::ConditionMode::IfNot}}, {}, false});
    // Any-state transitions on a bool do not restart their target every frame.
    animator->AddState(MakeState("Risen", 1, false));
    animator->AddTransition({"", "Risen", {{"Rise", Animator::ConditionMode::If}}, {}, false});

    // Both bools start out false, so no transition leaves Closed.
    Frames(3);
    EXPECT_EQ(animator->currentStateName(), "Closed");
    animator->SetBool("Opened", true);
    EXPECT_TRUE(animator->GetBool("Opened"));
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Opened");
    Frames(10);
    EXPECT_EQ(animator->currentStateName(), "Opened");  // the bool stays true: no churn
    animator->SetBool(Animator::StringToHash("Opened"), false);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Closed");

    animator->SetBool("Rise", true);
    // The first frame makes the transition at its end and the other 30 advance Risen by 0.5 s of
    // its 1 s. Entering it again on every frame would hold the time near 0.
    Frames(31);  // entered at the end of the first frame
    EXPECT_EQ(animator->currentStateName(), "Risen");
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3f);  // entered once, not every frame
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    std::vector<std::string> fired;
    Animator::State loop = MakeState("Loop", 0.5f, true);
    // Listed out of time order on purpose: the expected result has start before mid, so firing
    // follows the event times and not the list.
    loop.events = {{0.5f, "mid", [&] { fired.push_back("mid"); }},
                   {0.0f, "start", [&] { fired.push_back("start"); }}};
    animator->AddState(std::move(loop));
    animator->AddState(MakeState("Once", 1, false));
    // Events can also be attached by state name after the state was added. The next one has no
    // callback and is seen through onEvent.
    animator->AddEvent("Once", 0.25f, "quarter", [&] { fired.push_back("quarter"); });
    animator->AddEvent("Once", 1.0f, "end");
    std::vector<std::string> heard;
    animator->onEvent.Add([&](const std::string& state, const std::string& name) {
        heard.push_back(state + "." + name);
    });

    Frames(60);  // one second: two passes of the loop
    // The passes begin at 0 s and 0.5 s, and the fifth entry is the start of a third pass, reached
    // exactly at 1 s.
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "mid", "start", "mid", "start"}));

    fired.clear();
    heard.clear();
    animator->Play("Once", 0.5f);  // the quarter event lies before the entry: skipped
    // Two seconds carry the time well past 1, yet end is heard once because the state does not
    // loop.
    Frames(120);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"Once.end"}));

    heard.clear();
    animator->Play("Once", 0.25f);  // an event at the entry time fires
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Once.quarter"}));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateStopsTheRestOfThePass) {
    std::vector<std::string> fired;
    Animator::State a = MakeState("A", 1, false);
    // The first callback changes the state while A is playing. Thirty frames would take A to 0.5,
    // past the second event at 0.2, so its absence shows that A's events stopped with the switch.
    a.events = {{0.1f, "first",
                 [&] {
                     fired.push_back("first");
                     animator->Play("B");
                 }},
                {0.2f, "second", [&] { fired.push_back("second"); }}};
    animator->AddState(std::move(a));
    animator->AddState(MakeState("B", 1, true));
    Frames(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    EXPECT_EQ(animator->currentStateName(), "B");
}

TEST_F(AnimatorTest, StopsAtTimeScaleZeroUnlessOnRealTime) {
    animator->AddState(MakeState("Spin", 1, true));
    Frames(30);
    float t = animator->normalizedTime();
    Time::SetTimeScale(0);
    Frames(30);
    // Compared exactly, because a time scale of zero must add nothing at all.
    EXPECT_EQ(animator->normalizedTime(), t);
    animator->SetUseUnscaledTime(true);
    Frames(30);
    // Half a second of real time adds 0.5 although the scale is still 0. The sum is near 1, so a
    // looping state's time is not wrapped back to 0 there.
    EXPECT_NEAR(animator->normalizedTime(), t + 0.5f, 1e-4f);
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, ReactivationRestartsTheDefaultStateButDisablingKeepsIt) {
    animator->AddState(MakeState("Idle", 1, true));
    animator->AddState(MakeState("Countdown", 3, false));
    animator->Play("Countdown");
    Frames(30);
    animator->SetEnabled(false);  // a stopped animator keeps its place
    Frames(30);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentStateName(), "Countdown");
    // The 30 frames before disabling are 0.5 s of a 3 s state. The 30 frames spent disabled add
    // nothing.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f / 3, 1e-4f);
    object->SetActive(false);
    object->SetActive(true);
    // Idle was added first, which makes it the default. The restart happens on activation, without
    // a frame in between.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->normalizedTime(), 0);
}

TEST_F(AnimatorTest, BadTablesAreRefusedAndUnknownNamesWarnOnce) {
    animator->AddState(MakeState("Idle", 1, true));
    EXPECT_THROW(animator->AddState(MakeState("Idle", 1, true)), InvalidOperationException);
    // The target state must exist by the time the transition is added.
    EXPECT_THROW(animator->AddTransition(
                     {"Idle", "Nowhere", {{"x", Animator::ConditionMode::If}}, {}, false}),
                 InvalidOperationException);
    // Has neither a condition nor an exit time, and leads from Idle to itself.
    EXPECT_THROW(animator->AddTransition({"Idle", "Idle", {}, {}, false}),
                 InvalidOperationException);
    animator->AddBool("Flag");
    // Flag is already registered as a bool, so a condition may not use it as a trigger.
    EXPECT_THROW(animator->AddTransition(
                     {"", "Idle", {{"Flag", Animator::ConditionMode::Trigger}}, {}, false}),
                 InvalidOperationException);

    std::vector<std::string> warnings;
    EventToken token = Log::Subscribe([&](const LogMessage& m) {
        if (m.kind == LogKind::Warning) warnings.push_back(m.text);
    });
    animator->Play("Missing");
    animator->Play("Missing");
    animator->SetBool("Nope", true);
    animator->SetTrigger("Flag");  // a bool, not a trigger
    // The handler writes to a local vector by reference, so it is removed before that vector goes
    // away.
    Log::Unsubscribe(token);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Flag"));
    // Four bad calls give three warnings, since the second Play of the same name stays silent.
    // This has to be an ASSERT because the lines below index the vector.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("\"Missing\""), std::string::npos);
    EXPECT_NE(warnings[0].find("'menu'"), std::string::npos);
    EXPECT_NE(warnings[1].find("\"Nope\""), std::string::npos);
    EXPECT_NE(warnings[2].find("\"Flag\" is a bool"), std::string::npos);
}

}  // namespace
