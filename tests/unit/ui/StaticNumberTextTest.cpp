/*
 * Checks that a number text writes its formatted value when it is enabled or told to refresh, and
 * not on ordinary frames, using a subclass whose value the test can change.
 */
#include <gtest/gtest.h>

#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/StaticNumberText.h"

using Platform::GameObject;

namespace StaticNumberTextTests {

class ScoreText : public Zelkor::UI::StaticNumberText {
public:
    int value = 0;
    int GetValue() override { return value; }
};

TEST(StaticNumberText, ShowsItsValueInItsPatternWhenEnabled) {
    Platform::Runtime runtime;
    struct Case {
        const char* format;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"", 1234567, "1234567"}, {"", -5, "-5"},  {"#,0", 1234567, "1,234,567"},
        {"#,0 M", 0, "0 M"},      {"00", 7, "07"},
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("score");
        auto& text = o->AddComponent<Platform::Text>();
        // The object is inactive while format and value are set, so the enabling below is the
        // first time they are read.
        o->SetActive(false);
        auto& t = o->AddComponent<ScoreText>();
        t.format = c.format;
        t.value = c.value;
        o->SetActive(true);
        EXPECT_EQ(text.text(), c.text) << c.format;
    }
}

TEST(StaticNumberText, RefreshesOnEveryEnablingAndOnRequest) {
    Platform::Runtime runtime;
    GameObject* o = GameObject::Create("score");
    auto& text = o->AddComponent<Platform::Text>();
    auto& t = o->AddComponent<ScoreText>();
    t.format = "#,0";
    // The component was added to an active object, so it wrote its default value of 0 at once,
    // before the pattern was assigned.
    EXPECT_EQ(text.text(), "0");
    t.value = 2500;
    runtime.Frame(1.0 / 60);
    // A changed value alone does not reach the text, even after a frame.
    EXPECT_EQ(text.text(), "0");
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(text.text(), "2,500");
    t.value = -1500;
    t.RefreshValue();
    EXPECT_EQ(text.text(), "-1,500");
}

}  // namespace StaticNumberTextTests
