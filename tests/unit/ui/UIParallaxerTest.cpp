/*
 * Checks that UIParallaxer moves its own element by a fraction, set per axis, of the target's
 * displacement. It keeps its starting position and its starting offset from the target, and works
 * out each new place from these, whether a frame or UpdateNow triggers it.
 */
#include <gtest/gtest.h>

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/UIParallaxer.h"
#include "unit/platform/canvas/CanvasFixture.h"

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Zelkor::UI::UIParallaxer;

namespace UIParallaxerTests {

class UIParallaxerTest : public CanvasTesting::CanvasFixture {
protected:
    RectTransform& Place(const char* name, Vector2 position) {
        GameObject* o = Element(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {10, 10});
        return RectTransform::Of(*o);
    }
};

TEST_F(UIParallaxerTest, FollowsAFractionOfTheTargetsDisplacementWhilePaused) {
    RectTransform& target = Place("target", {100, 50});
    RectTransform& layer = Place("layer", {10, 20});
    auto& parallaxer = layer.gameObject().AddComponent<UIParallaxer>();
    parallaxer.target = &target;
    parallaxer.parallaxFactor = {0.5f, 0.25f};
    Platform::Time::SetTimeScale(0);  // a paused run: UI still follows

    // This frame runs before the target moves, so displacements count from (100, 50). The offset
    // is (10 - 100, 20 - 50).
    Frame();
    EXPECT_EQ(parallaxer.startPosition, Vector2(10, 20));
    EXPECT_EQ(parallaxer.offset, Vector2(-90, -30));
    EXPECT_EQ(layer.anchoredPosition(), Vector2(10, 20));  // the target has not moved

    target.SetAnchoredPosition({300, 10});
    Frame();
    EXPECT_EQ(layer.anchoredPosition(), Vector2(110, 10));  // (200, -40) x (0.5, 0.25)

    target.SetAnchoredPosition({-100, 50});
    parallaxer.UpdateNow();  // at once, without a frame
    // Measured from the start, not from the last step: (-200, 0) x (0.5, 0.25) gives (-100, 0),
    // added to (10, 20).
    EXPECT_EQ(layer.anchoredPosition(), Vector2(-90, 20));
    // The time scale is global and this fixture does not restore it.
    Platform::Time::SetTimeScale(1);
}

TEST_F(UIParallaxerTest, FactorsOfZeroAndOneAndNoTarget) {
    RectTransform& target = Place("target", {0, 0});
    RectTransform& still = Place("still", {5, 5});
    RectTransform& glued = Place("glued", {40, -40});
    RectTransform& free = Place("free", {7, 7});
    still.gameObject().AddComponent<UIParallaxer>().target = &target;  // factor (0, 0)
    auto& glue = glued.gameObject().AddComponent<UIParallaxer>();
    glue.target = &target;
    glue.parallaxFactor = {1, 1};
    free.gameObject().AddComponent<UIParallaxer>();  // follows nothing
    Frame();
    target.SetAnchoredPosition({25, 35});
    // The second frame would show a displacement being added twice.
    Frames(2);
    EXPECT_EQ(still.anchoredPosition(), Vector2(5, 5));
    EXPECT_EQ(glued.anchoredPosition(), Vector2(65, -5));  // keeps its distance to the target
    EXPECT_EQ(free.anchoredPosition(), Vector2(7, 7));
}

}  // namespace UIParallaxerTests
