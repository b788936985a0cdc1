/*
 * Checks canvas helpers on an element inside a 400 x 300 parent: positions taken through the
 * parent, shrinking to an aspect and setting a single coordinate. Layout builds this pair with
 * fixed numbers from which the expected results follow. The helpers change the element in place,
 * so each aspect case starts from a fresh Layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"
#include "utils/MathsUtils.h"
#include "utils/UIUtils.h"

using Platform::RectTransform;
using Platform::Vector2;
using Zelkor::Utils::UIUtils;

namespace {

// The order of the members matters: they are initialised as declared, so the runtime exists before
// the objects and the parent before its child.
struct Layout {
    Platform::Runtime runtime;
    Platform::GameObject* parentObject = Platform::GameObject::Create("panel");
    RectTransform& parent = RectTransform::Of(*parentObject);
    Platform::GameObject* elementObject = Platform::GameObject::Create("picture", parentObject);
    RectTransform& element = RectTransform::Of(*elementObject);
    Layout() {
        parent.SetSizeDelta({400, 300});
        parent.SetAnchoredPosition({30, 40});
        element.SetSizeDelta({200, 100});
        element.SetAnchoredPosition({5, -6});
    }
};

}  // namespace

TEST(UIUtils, ParentPositions) {
    Layout l;
    EXPECT_EQ(UIUtils::GetParentPosition(l.element), (Vector2{30, 40}));
    // Adds the element's own anchored position to the parent's: 30 + 5 and 40 - 6.
    EXPECT_EQ(UIUtils::GetParentAnchoredPosition(l.element), (Vector2{35, 34}));
    // The panel has no parent, which raises an exception instead of giving a zero position.
    EXPECT_THROW(UIUtils::GetParentPosition(l.parent), Platform::NullValueException);
}

TEST(UIUtils, DecreaseSizeToFitAspectShrinksOneAxis) {
    struct Case {
        float aspect;
        Vector2 size;
    };
    // The element starts at 200 x 100. Aspect is width over height: for 4 the height becomes 200 /
    // 4 = 50, for 0.5 the width becomes 100 * 0.5 = 50. Neither side ever grows.
    const std::vector<Case> cases = {
        {1.0f, {100, 100}},  // narrower than 2:1: the width shrinks
        {4.0f, {200, 50}},   // wider: the height shrinks
        {2.0f, {200, 100}},  // equal: unchanged
        {0.5f, {50, 100}},
    };
    for (const Case& c : cases) {
        Layout l;
        UIUtils::DecreaseSizeToFitAspect(l.element, c.aspect);
        EXPECT_FLOAT_EQ(l.element.rect().width, c.size.x) << c.aspect;
        EXPECT_FLOAT_EQ(l.element.rect().height, c.size.y) << c.aspect;
        EXPECT_EQ(l.element.anchorMin(), (Vector2{0.5f, 0.5f}));  // anchors kept
    }
    // Stretched anchors are kept too; the size follows from the parent's span.
    Layout l;
    l.element.SetAnchorMin({0, 0});
    l.element.SetAnchorMax({1, 1});
    // With stretched anchors the size delta is added to the parent's span, so a width of 300 means
    // a delta of 300 - 400 = -100.
    l.element.SetSizeDelta({0, 0});  // 400 x 300
    UIUtils::DecreaseSizeToFitAspect(l.element, 1);
    EXPECT_FLOAT_EQ(l.element.rect().width, 300);
    EXPECT_FLOAT_EQ(l.element.rect().height, 300);
    EXPECT_EQ(l.element.anchorMax(), (Vector2{1, 1}));
}

TEST(UIUtils, CoordinateSettersOfUiElementsUseTheAnchoredPosition) {
    Layout l;
    // For a RectTransform the value goes into the anchored position as it is; the parent's offset
    // of 30 plays no part, unlike the world coordinates set on scene objects.
    Zelkor::Utils::MathsUtils::SetX(l.element, 70);
    EXPECT_EQ(l.element.anchoredPosition(), (Vector2{70, -6}));
    Zelkor::Utils::MathsUtils::SetY(l.element, 8);
    EXPECT_EQ(l.element.anchoredPosition(), (Vector2{70, 8}));
}
