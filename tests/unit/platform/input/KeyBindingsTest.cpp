/*
 * Checks which actions each key triggers, how held, released and claimed keys carry over from
 * frame to frame, and how scripted keys and pointers reach the same input state. Events are queued
 * first and take effect at the next BeginFrame, so the tests call it before asking about an
 * action.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/ScriptFeed.h"

using namespace Platform;

namespace {

// The table test asks about these actions for each key, so an action left out here would go
// unchecked.
const std::vector<Action> kAllActions = {Action::Jump, Action::Fire,  Action::Pause,
                                         Action::Back, Action::Up,    Action::Down,
                                         Action::Left, Action::Right, Action::Confirm};

}  // namespace

TEST(KeyBindings, EachKeyDoesExactlyWhatItIsFor) {
    struct Case {
        const char* name;
        std::set<Action> actions;
    };
    const std::vector<Case> cases = {
        {"space", {Action::Jump}},
        {"up", {Action::Jump, Action::Up}},
        {"w", {Action::Jump}},
        {"enter", {Action::Fire, Action::Confirm}},
        {"rctrl", {Action::Fire}},
        {"f", {Action::Fire}},
        {"p", {Action::Pause}},
        {"escape", {Action::Back}},
        {"down", {Action::Down}},
        {"left", {Action::Left}},
        {"right", {Action::Right}},
        {"f11", {}},
        {"pad_a", {Action::Jump, Action::Confirm}},
        {"pad_x", {Action::Fire}},
        {"pad_rt", {Action::Fire}},
        {"pad_b", {Action::Back}},
        {"pad_start", {Action::Pause}},
        {"pad_up", {Action::Up}},
        {"pad_down", {Action::Down}},
        {"pad_left", {Action::Left}},
        {"pad_right", {Action::Right}},
    };
    ASSERT_EQ(cases.size(), kKeyCount);  // every key is in the table
    for (const Case& c : cases) {
        const std::optional<Key> key = KeyBindings::FromName(c.name);
        // Stops the test when a name is unknown, since the next line dereferences the optional.
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(KeyBindings::Name(*key), c.name);
        for (Action action : kAllActions) {
            // Compares both ways, so a surplus binding fails as well as a missing one: pad_a must
            // trigger Jump and Confirm and refuse the other seven.
            EXPECT_EQ(KeyBindings::Triggers(*key, action), c.actions.count(action) == 1)
                << c.name << " action " << static_cast<int>(action);
        }
    }
    // Names are matched with their case, and an unknown or empty one gives no key.
    EXPECT_FALSE(KeyBindings::FromName("Space"));
    EXPECT_FALSE(KeyBindings::FromName(""));
}

TEST(KeyBindings, AHeldKeyCountsUntilItsReleaseArrives) {
    Input input;
    input.Queue(KeyEvent{Key::F, true});
    input.BeginFrame();
    EXPECT_TRUE(input.GetActionDown(Action::Fire));
    EXPECT_TRUE(input.GetAction(Action::Fire));
    EXPECT_FALSE(input.GetAction(Action::Jump));
    input.BeginFrame();  // nothing new: still held, no longer "down"
    EXPECT_FALSE(input.GetActionDown(Action::Fire));
    EXPECT_TRUE(input.GetAction(Action::Fire));
    EXPECT_TRUE(input.GetKey(Key::F));
    // A second fire key let go of while F is held: fire stays held.
    input.Queue(KeyEvent{Key::Enter, true});
    // Press and release fall within one frame, so Enter is already up again when the frame's state
    // is read.
    input.Queue(KeyEvent{Key::Enter, false});
    input.BeginFrame();
    // GetActionUp reports that one of the action's keys was released, even though F still holds
    // the action; it is not the opposite of GetAction.
    EXPECT_TRUE(input.GetActionUp(Action::Fire));
    EXPECT_TRUE(input.GetAction(Action::Fire));
    input.Queue(KeyEvent{Key::F, false});
    input.BeginFrame();
    EXPECT_FALSE(input.GetAction(Action::Fire));
    EXPECT_TRUE(input.GetKeyUp(Key::F));
}

TEST(KeyBindings, ClaimedKeysAreClearedEachFrame) {
    Input input;
    input.BeginFrame();
    // A claim lasts until the next BeginFrame, so whoever needs the keys has to claim them again
    // in each frame.
    input.ClaimKeys();
    EXPECT_TRUE(input.keysClaimed());
    input.BeginFrame();
    EXPECT_FALSE(input.keysClaimed());
}

TEST(KeyBindings, ScriptsTapHoldAndReleaseKeysByName) {
    const auto events = InputScript::Parse(
        "0 key space\n"
        "0 keydown pad_rt\n"
        "0.05 keyup pad_rt\n",
        "s");
    ScriptFeed feed(events, nullptr, nullptr);
    Input input;
    struct Frame {
        double time;
        bool jumpDown, jumpHeld, fireHeld;
    };
    // A tapped key is released at the next frame; a held one when its keyup comes.
    const std::vector<Frame> frames = {{0.0, true, true, true},
                                       {1 / 60.0, false, false, true},
                                       {2 / 60.0, false, false, true},
                                       {3 / 60.0, false, false, false}};
    // Feed queues the events due by the frame's time, and BeginFrame then applies them, so the
    // order matters. The keyup at 0.05 is not yet due at 2/60 (0.033) but is at 3/60, which is
    // where fire ends.
    for (const Frame& f : frames) {
        feed.Feed(input, f.time, 960, 540);
        input.BeginFrame();
        EXPECT_EQ(input.GetActionDown(Action::Jump), f.jumpDown) << f.time;
        EXPECT_EQ(input.GetAction(Action::Jump), f.jumpHeld) << f.time;
        EXPECT_EQ(input.GetAction(Action::Fire), f.fireHeld) << f.time;
    }
}

TEST(KeyBindings, ScriptedPointersKeepTheirIds) {
    // Both lines have time 0 and keep their order. The first names pointer 2; the second gives no
    // id and falls back to 0.
    const auto events = InputScript::Parse("0 down 0.5 0.5 2\n0 up 0.5 0.5\n", "s");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(InputScript::ToPointerEvent(events[0], 960, 540).pointerId, 2);
    EXPECT_EQ(InputScript::ToPointerEvent(events[1], 960, 540).pointerId, 0);
}
