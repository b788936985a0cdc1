/*
 * Checks how an element's id is made from its own name and its parent's. The id is "parent.name"
 * if that takes at most 50 UTF-16 units, and otherwise the name alone, cut to 50. Each case builds
 * real objects in a runtime and compares the id.
 */
#include "reporting/ui/UIElementId.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

using Zelkor::Reporting::UI::UIElementId;

namespace {

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace

TEST(UIElementId, NamesTheElementByItsParentWhenTheTextFits) {
    const std::string e = "\xC3\xA9";             // one UTF-16 unit, two bytes
    const std::string pair = "\xF0\x9F\x98\x80";  // two UTF-16 units
    struct Case {
        std::string name;
        std::optional<std::string> parent;
        std::string id;
    };
    // The limit from both sides: 24 + 1 + 25 = 50 keeps the parent, 25 + 1 + 25 = 51 loses it. The
    // accented case has 4 + 1 + 45 = 50 units but 95 bytes. In the last, the pair fills units 50
    // and 51, so the cut falls back to 49.
    const std::vector<Case> cases = {
        {"Play", "Menu", "Menu.Play"},
        {std::string(40, 'b'), std::string(20, 'p'), std::string(40, 'b')},
        {"Play", std::nullopt, "Play"},
        {std::string(25, 'b'), std::string(24, 'p'),
         std::string(24, 'p') + "." + std::string(25, 'b')},
        {std::string(25, 'b'), std::string(25, 'p'), std::string(25, 'b')},
        {std::string(50, 'b'), "P", std::string(50, 'b')},
        {std::string(60, 'b'), "P", std::string(50, 'b')},
        // Characters, not bytes, are counted: 45 two-byte letters and a parent of 4 fit.
        {Repeat(e, 45), "Menu", "Menu." + Repeat(e, 45)},
        // A pair is not cut in half.
        {std::string(49, 'b') + pair + "b", std::nullopt, std::string(49, 'b')},
    };
    Platform::Runtime runtime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null parent makes the element a root object.
        Platform::GameObject* parent = c.parent ? Platform::GameObject::Create(*c.parent) : nullptr;
        Platform::GameObject* element = Platform::GameObject::Create(c.name, parent);
        EXPECT_EQ(UIElementId::Of(*element), c.id);
    }
}
