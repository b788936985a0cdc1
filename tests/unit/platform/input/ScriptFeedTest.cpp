/*
 * Plays short timed scripts through a ScriptFeed into an Input and checks which pointer events,
 * key presses, opened menus and warnings come out, and at what time. The clock is a number passed
 * by hand, so a test chooses its frames exactly. A test fills the controls table, calls Load and
 * then Frame with rising times; Frame before Load would go through a null feed. The feed looks
 * controls up and hands menus over through two callbacks into the fixture, and a log subscription
 * gathers its warnings.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptFeed.h"

using namespace Platform;

namespace {

// A feed over a script, with controls found in a table and menus opened into a list;
// each Frame feeds it once and returns that frame's pointer events.
class ScriptFeedTest : public testing::Test {
protected:
    ScriptFeedTest() {
        // Log settings are shared by the whole process, so the earlier echo value is kept for the
        // destructor to restore.
        echo_ = Log::Echo();
        Log::SetEcho(false);
        token_ = Log::Subscribe([this](const LogMessage& m) {
            if (m.kind == LogKind::Warning) warnings.push_back(m.text);
        });
    }
    ~ScriptFeedTest() override {
        // The subscriber writes into this fixture, so it must be gone before the members are
        // destroyed.
        Log::Unsubscribe(token_);
        Log::SetEcho(echo_);
    }

    void Load(const std::string& script) {
        feed = std::make_unique<ScriptFeed>(
            InputScript::Parse(script, "s"),
            [this](const std::string& name) {
                auto it = controls.find(name);
                // An unknown name gives an empty list, which the feed takes as a control that is
                // not on screen.
                return it == controls.end() ? std::vector<Vector2>{} : it->second;
            },
            [this](const std::string& menu) { opened.push_back(menu); });
    }
    std::vector<PointerEvent> Frame(double now, int width = 1280, int height = 720) {
        // Feeding comes before BeginFrame so that the events just added belong to the frame that
        // is read on the next line.
        feed->Feed(input, now, width, height);
        input.BeginFrame();
        return input.pointerEvents();
    }

    std::map<std::string, std::vector<Vector2>> controls;
    std::vector<std::string> opened;
    std::vector<std::string> warnings;
    std::unique_ptr<ScriptFeed> feed;
    Input input;

private:
    bool echo_ = true;
    EventToken token_ = 0;
};

}  // namespace

TEST_F(ScriptFeedTest, APressTapsTheNamedControlsCentreAndLetsGoOnTheNextFrame) {
    controls["PlayButton"] = {{300, 400}};
    controls["WeaponButton"] = {{100, 50}, {200, 50}, {300, 50}};
    Load("1 press PlayButton\n2 press WeaponButton:2\n3 down 0.5 0.5\n");
    EXPECT_TRUE(Frame(0.5).empty());

    std::vector<PointerEvent> first = Frame(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, PointerPhase::Down);
    EXPECT_EQ(first[0].position, (Vector2{300, 400}));
    std::vector<PointerEvent> second = Frame(1 + 1.0 / 60);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, PointerPhase::Up);
    EXPECT_EQ(second[0].position, (Vector2{300, 400}));
    EXPECT_EQ(second[0].pointerId, first[0].pointerId);

    std::vector<PointerEvent> pick = Frame(2);
    ASSERT_EQ(pick.size(), 1u);
    EXPECT_EQ(pick[0].position, (Vector2{200, 50}));  // the second of the three
    // A release is due before the next line's event, which lands on the screen as it is.
    std::vector<PointerEvent> next = Frame(3, 1920, 1080);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].phase, PointerPhase::Up);
    // The script gives fractions of the screen: 0.5 of 1920 is 960 and 0.5 of 1080 is 540.
    EXPECT_EQ(next[1].position, (Vector2{960, 540}));
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(feed->missedPresses(), 0u);
}

TEST_F(ScriptFeedTest, APressOfAControlNotOnScreenWarnsOnceAndTheScriptGoesOn) {
    controls["HomeButton"] = {{10, 10}};
    // Both presses at 1.5 fail: PlayButton is not in the table, and HomeButton has one position,
    // so there is no number 2.
    Load("1.5 press PlayButton\n1.5 press HomeButton:2\n2 key escape\n2 press HomeButton\n");
    EXPECT_TRUE(Frame(1.5).empty());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"PlayButton\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("1.5 s"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("line 1"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"HomeButton\" number 2"), std::string::npos) << warnings[1];
    EXPECT_TRUE(Frame(1.6).empty());
    EXPECT_EQ(warnings.size(), 2u);  // once, not on every frame after

    std::vector<PointerEvent> later = Frame(2);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].position, (Vector2{10, 10}));
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_EQ(feed->missedPresses(), 2u);
}

TEST_F(ScriptFeedTest, AnOpenLineHandsTheMenuToTheGameAtItsTime) {
    // The lines stand out of time order on purpose: 1 must fire before 4, and the jump to 10 must
    // still deliver the line due at 4.
    Load("4 open PauseMenu\n1 open MainMenu\n");
    Frame(0.9);
    EXPECT_TRUE(opened.empty());
    Frame(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"MainMenu"}));
    Frame(10);
    EXPECT_EQ(opened, (std::vector<std::string>{"MainMenu", "PauseMenu"}));
}
