/*
 * Checks that a tip frame replaces its text with a random tip each time its object is enabled,
 * turning a typed backslash-n into a real line break. Make() prepares the inactive object, and
 * Show() then triggers a pick that the tests read back from the text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gameplay/ui/TipFrame.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

using Zelkor::Gameplay::UI::TipFrame;

namespace {

class TipFrameTest : public ::testing::Test {
protected:
    // A tip frame with its text on the same object, inactive until Show().
    TipFrame& Make(std::vector<std::string> tips) {
        object = Platform::GameObject::Create("Tip");
        object->SetActive(false);
        text = &object->AddComponent<Platform::Text>();
        // A marker that is none of the tips, so a test can tell whether a showing wrote to the
        // text.
        text->SetText("before");
        TipFrame& frame = object->AddComponent<TipFrame>();
        frame.tips = std::move(tips);
        return frame;
    }
    void Show() {
        // Without switching off first, a second Show() would find the object already active and
        // enable nothing.
        object->SetActive(false);
        object->SetActive(true);
    }

    Platform::Runtime runtime;
    Platform::GameObject* object = nullptr;
    Platform::Text* text = nullptr;
};

}  // namespace

TEST_F(TipFrameTest, ATipWithBackslashNIsShownOnSeveralLines) {
    Make({R"(Jump with the left\nShoot with the right\n)"});
    Show();
    EXPECT_EQ(text->text(), "Jump with the left\nShoot with the right\n");
}

TEST_F(TipFrameTest, LineBreakReplacementTable) {
    // Raw strings hold a backslash and an n as two characters. In the third case only the second
    // backslash pairs with the n, so the first one survives.
    const std::map<std::string, std::string> cases = {
        {"", ""},
        {R"(\n)", "\n"},
        {R"(a\\n)", "a\\\n"},
        {R"(ends with \)", R"(ends with \)"},
        {R"(\t stays)", R"(\t stays)"},
        {R"(n\nn)", "n\nn"},
    };
    for (const auto& [tip, shown] : cases) EXPECT_EQ(TipFrame::WithLineBreaks(tip), shown) << tip;
}

TEST_F(TipFrameTest, EveryShowingPicksAnyTipAtRandom) {
    // A fixed seed makes the counts below repeatable.
    Platform::Random::Seed(7);
    Make({"one", "two", "three"});
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) {
        Show();
        ++seen[text->text()];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [tip, count] : seen) {
        EXPECT_TRUE(tip == "one" || tip == "two" || tip == "three") << tip;
        // An even spread gives about 100 each in 300 showings; 50 leaves wide room for chance.
        EXPECT_GT(count, 50) << tip;
    }
}

TEST_F(TipFrameTest, WithoutTipsTheTextStaysAsItIs) {
    Make({});
    Show();
    EXPECT_EQ(text->text(), "before");
}
