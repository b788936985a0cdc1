/*
 * Checks that ZelkorText copies one named menu parameter into the Text on its object, and leaves
 * the text alone when that parameter is absent. Init is called directly first, then reached
 * through ZelkorMenu::DrawObject, which passes a screen's parameters down to its children.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/MenuParameters.h"
#include "ui/ZelkorMenu.h"
#include "ui/ZelkorText.h"

using Platform::GameObject;
using Zelkor::UI::MenuParameters;
using Zelkor::UI::ZelkorText;

TEST(ZelkorText, TakesItsParameterAndOtherwiseKeepsItsText) {
    Platform::Runtime runtime;
    GameObject* o = GameObject::Create("message");
    auto& text = o->AddComponent<Platform::Text>();
    text.SetText("Loading...");
    auto& t = o->AddComponent<ZelkorText>();
    EXPECT_EQ(t.textParameterName, "text");

    struct Step {
        std::optional<MenuParameters> parameters;
        const char* shown;
    };
    // The steps run in order on one component, so each starts from the text the last one left: the
    // empty map expects the gems message from the step before it.
    const Step steps[] = {
        {std::nullopt, "Loading..."},
        {MenuParameters{{"dismissible", "True"}}, "Loading..."},
        {MenuParameters{{"text", "Not enough gems!"}}, "Not enough gems!"},
        {MenuParameters{}, "Not enough gems!"},
        {MenuParameters{{"text", ""}}, ""},  // an empty value is a value
    };
    for (const Step& s : steps) {
        t.Init(s.parameters);
        EXPECT_EQ(text.text(), s.shown);
    }
    // The name is looked up at each Init, so changing it later takes effect, and "text" is then
    // ignored.
    t.textParameterName = "title";
    t.Init(MenuParameters{{"text", "ignored"}, {"title", "Gift"}});
    EXPECT_EQ(text.text(), "Gift");
}

TEST(ZelkorText, FilledWhenItsScreenIsDrawn) {
    Platform::Runtime runtime;
    GameObject* screen = GameObject::Create("InformationPopup");
    GameObject* label = GameObject::Create("label", screen);
    auto& text = label->AddComponent<Platform::Text>();
    label->AddComponent<ZelkorText>();
    text.SetText("before");

    Zelkor::UI::ZelkorMenu::DrawObject(*screen, MenuParameters{{"text", "Signing in..."}});
    EXPECT_EQ(text.text(), "Signing in...");
    Zelkor::UI::ZelkorMenu::DrawObject(*screen, std::nullopt);  // drawn without it: kept
    EXPECT_EQ(text.text(), "Signing in...");
}
