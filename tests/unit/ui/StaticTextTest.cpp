/*
 * Checks when a text component asks its subclass for a string and writes it to the Text beside it,
 * and that it warns without asking when there is no Text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/StaticText.h"

using Platform::GameObject;

namespace StaticTextTests {

class NameText : public Zelkor::UI::StaticText {
public:
    std::string name = "first";
    int asked = 0;
    std::string GetText() override {
        ++asked;
        return name;
    }
};

TEST(StaticText, ShowsItsTextEachTimeItIsEnabled) {
    Platform::Runtime runtime;
    GameObject* o = GameObject::Create("name");
    auto& text = o->AddComponent<Platform::Text>();
    auto& t = o->AddComponent<NameText>();
    EXPECT_EQ(text.text(), "first");
    t.name = "second";
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(text.text(), "first");  // not every frame
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(text.text(), "second");
    t.name = "third";
    t.RefreshValue();
    EXPECT_EQ(text.text(), "third");
    // One call each for adding the component, enabling it again and RefreshValue; the plain frame
    // adds none.
    EXPECT_EQ(t.asked, 3);
}

TEST(StaticText, AnObjectWithoutATextIsNamedInAWarning) {
    Platform::Runtime runtime;
    std::vector<std::string> warnings;
    auto token = Platform::Log::Subscribe([&](const Platform::LogMessage& m) {
        if (m.kind == Platform::LogKind::Warning) warnings.push_back(m.text);
    });
    GameObject* o = GameObject::Create("lonely");
    auto& t = o->AddComponent<NameText>();
    t.RefreshValue();
    // The callback holds a reference to the local warnings list, so it must be removed before the
    // test returns.
    Platform::Log::Unsubscribe(token);
    // Adding the component and RefreshValue both run without a Text, yet exactly one warning is
    // expected.
    EXPECT_EQ(warnings, std::vector<std::string>{"The text \"lonely\" has no text to write to"});
    EXPECT_EQ(t.asked, 0);  // nothing to show it on
}

}  // namespace StaticTextTests
