/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle on the screen,
 * and how the setters work back from a wanted rectangle to those values. Elements are placed under
 * the root canvas unless a parent is given, and y grows upwards. Most tests compare world
 * rectangles, which include the canvas scale; that scale is 1 on the 960 x 540 screen, so layout
 * units and pixels coincide until a test resizes the screen.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/RectTransform.h"

using namespace Platform;
using CanvasTesting::CanvasFixture;

namespace {

// Compares side by side with a tolerance, since the layout is computed in floats. EXPECT rather
// than ASSERT lets one run report each wrong side, labelled with the case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect screen;  // expected world rectangle on a 960 x 540 screen
};

class RectTransformTest : public CanvasFixture {};

TEST_F(RectTransformTest, AnchorsPivotsAndStretchingPlaceTheRectangleInTheParent) {
    // Per axis, the size is the anchor span plus the size delta, and the pivot lies at its
    // fraction of the anchor span plus the position. "stretch with pivot off centre": the x
    // anchors span 240 to 720, so the width is 480 + 20 = 500 and the left edge 240 + 10 = 250.
    // "top bar": both y anchors are at 540, the pivot is at 530 and the bottom at 530 - 60 = 470.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {430, 245, 100, 50}},
        {"centred, offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -20},
         {100, 50},
         {460, 225, 100, 50}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top right, pivot top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {850, 470, 100, 50}},
        {"pivot top left at centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 50},
         {480, 220, 100, 50}},
        {"stretched both ways, inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {10, 20, 940, 500}},
        {"stretched both ways, moved",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 5},
         {0, 0},
         {5, 5, 960, 540}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {0, 470, 960, 60}},
        {"left column, pivot left",
         {0, 0},
         {0, 1},
         {0, 0.5f},
         {8, 0},
         {120, -100},
         {8, 50, 120, 440}},
        {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {480, 0, 480, 540}},
        {"stretch with pivot off centre",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {0, 0},
         {10, 0},
         {20, 0},
         {250, 135, 500, 270}},
    };
    for (const LayoutCase& c : cases) {
        GameObject* o = Element(c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        auto& rt = RectTransform::Of(*o);
        ExpectRect(rt.GetWorldRect(), c.screen, c.name);
        // The local rectangle is measured from the pivot, so a centred 100 x 50 element starts at
        // (-50, -25) wherever it is placed.
        Rect local = rt.rect();
        EXPECT_NEAR(local.x, -c.pivot.x * c.screen.width, 1e-3f) << c.name;
        EXPECT_NEAR(local.y, -c.pivot.y * c.screen.height, 1e-3f) << c.name;
        // The plain transform's world position is the pivot's screen point.
        Vector2 pivotPoint = c.screen.PointAt(c.pivot);
        EXPECT_NEAR(rt.position().x, pivotPoint.x, 1e-3f) << c.name;
        EXPECT_NEAR(rt.position().y, pivotPoint.y, 1e-3f) << c.name;
    }
}

TEST_F(RectTransformTest, NestedElementsFollowTheirParentsSizeAndPlace) {
    // The panel spans 50 to 910 by 50 to 490. The header hangs from its top edge, so its bottom is
    // 490 - 40 = 450. The corner's pivot is the header's bottom right (910, 450) moved by (-5, 5),
    // and its left edge is 905 - 20 = 885.
    GameObject* panel = Element("panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    GameObject* header = Element("header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, panel);
    GameObject* corner = Element("corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 20}, header);
    ExpectRect(RectTransform::Of(*header).GetWorldRect(), {50, 450, 860, 40}, "header");
    ExpectRect(RectTransform::Of(*corner).GetWorldRect(), {885, 455, 20, 20}, "corner");

    // Resizing the panel moves and stretches what is anchored to it; anchored positions stay.
    RectTransform::Of(*panel).SetSizeDelta({-200, -100});
    ExpectRect(RectTransform::Of(*header).GetWorldRect(), {100, 450, 760, 40}, "header resized");
    ExpectRect(RectTransform::Of(*corner).GetWorldRect(), {835, 455, 20, 20}, "corner resized");
    EXPECT_EQ(RectTransform::Of(*corner).anchoredPosition(), Vector2(-5, 5));

    // Moving the panel's pivot moves the panel (the anchored position is the pivot's).
    RectTransform::Of(*panel).SetPivot({0, 0});
    ExpectRect(RectTransform::Of(*panel).GetWorldRect(), {0, 0, 760, 440}, "panel pivot");
}

TEST_F(RectTransformTest, RootCanvasFollowsTheScreenAndScalesItsElements) {
    GameObject* o = Element("box", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50});
    auto& rt = RectTransform::Of(*o);
    ExpectRect(rt.GetWorldRect(), {850, 10, 100, 50}, "960x540");
    Screen::SetSize(1920, 1080);
    // The canvas keeps its 960 x 540 units while its scale becomes 2, so the box's margin and size
    // double on screen: its left edge is 1920 - 20 - 200 = 1700.
    ExpectRect(canvas->rectTransform().rect(), {-480, -270, 960, 540}, "canvas units");
    ExpectRect(rt.GetWorldRect(), {1700, 20, 200, 100}, "1920x1080");
    EXPECT_EQ(rt.anchoredPosition(), Vector2(-10, 10));
}

TEST_F(RectTransformTest, OffsetsAndSizeSettersKeepTheOtherEdges) {
    GameObject* o = Element("o", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& rt = RectTransform::Of(*o);
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt.offsetMax(), Vector2(-30, -40));
    ExpectRect(rt.GetWorldRect(), {10, 20, 920, 480}, "offsets");

    // A stretched element given an absolute width keeps its anchors and its pivot's place.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
    EXPECT_EQ(rt.anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt.anchorMax(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, 200 - 960);
    EXPECT_FLOAT_EQ(rt.rect().width, 200);
    Vector2 centre = rt.GetWorldRect().center();
    EXPECT_FLOAT_EQ(centre.x, 10 + 920 / 2.0f);

    GameObject* tab = Element("tab", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto& t = RectTransform::Of(*tab);
    // Each call sets one axis only, so placing the tab takes two. The inset runs inwards from the
    // named edge: 960 - 15 - 100 = 845 and 540 - 5 - 30 = 505.
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 100);
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30);
    ExpectRect(t.GetWorldRect(), {845, 505, 100, 30}, "inset from right and top");
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 15, 100);
    t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 5, 30);
    ExpectRect(t.GetWorldRect(), {15, 5, 100, 30}, "inset from left and bottom");
}

TEST_F(RectTransformTest, DirectPositionWritesBecomeTheAnchoredPosition) {
    // The panel's top right corner is at (500, 400), the item's anchor point. Under the canvas the
    // same anchors mean (960, 540), hence the different offsets below for one screen position.
    GameObject* panel = Element("panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
    GameObject* item = Element("item", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}, panel);
    auto& rt = RectTransform::Of(*item);
    // Placing the element at a screen point (its world position) moves it there.
    rt.SetPosition({300, 250, 0});
    EXPECT_EQ(rt.anchoredPosition(), Vector2(300 - 500, 250 - 400));
    ExpectRect(rt.GetWorldRect(), {295, 245, 10, 10}, "placed");
    // Reparenting with the world placement kept keeps its screen rectangle.
    item->SetParent(canvasObject, true);
    ExpectRect(rt.GetWorldRect(), {295, 245, 10, 10}, "reparented");
    EXPECT_EQ(rt.anchoredPosition(), Vector2(300 - 960, 250 - 540));
    // Reparenting without it keeps the layout values instead.
    item->SetParent(panel, false);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(300 - 960, 250 - 540));
    // The kept offset (-660, -290) now counts from (500, 400), so the pivot lands at (-160, 110),
    // outside the panel; nothing clamps it.
    ExpectRect(rt.GetWorldRect(), {500 - 660 - 5, 400 - 290 - 5, 10, 10}, "layout kept");
}

TEST_F(RectTransformTest, ScaleAndRotationApplyAroundThePivot) {
    GameObject* o = Element("o", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 20});
    auto& rt = RectTransform::Of(*o);
    rt.SetLocalScale({2, 3, 1});
    ExpectRect(rt.GetWorldRect(), {100, 100, 100, 60}, "scaled");
    // The scale is reset first so that the rotated corners can be worked out from the plain 50 x
    // 20 size.
    rt.SetLocalScale({1, 1, 1});
    rt.SetLocalRotation(90);
    auto corners = rt.GetWorldCorners();
    // Bottom left stays at the pivot; the right edge now points up.
    EXPECT_NEAR(corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(corners[0].y, 100, 1e-3f);
    EXPECT_NEAR(corners[3].x, 100, 1e-3f);
    EXPECT_NEAR(corners[3].y, 150, 1e-3f);
    // Corner 1 is the top left: its offset (0, 20) turns counterclockwise to (-20, 0), giving x =
    // 80. The element now covers 80 to 100 by 100 to 150, so (90, 140) is inside only because of
    // the rotation.
    EXPECT_NEAR(corners[1].x, 80, 1e-3f);
    EXPECT_TRUE(rt.ContainsWorldPoint({90, 140}));
    EXPECT_FALSE(rt.ContainsWorldPoint({110, 140}));
}

TEST_F(RectTransformTest, AnElementWithoutALayoutParentUsesItsOwnSizeAndPosition) {
    GameObject* loose = GameObject::Create("loose");
    // The position must be written before the first Of call, because that call is what carries it
    // over into the layout values.
    loose->transform().SetLocalPosition({7, 8, 2});
    auto& rt = RectTransform::Of(*loose);
    // The plain transform's placement is taken over.
    EXPECT_EQ(rt.anchoredPosition(), Vector2(7, 8));
    EXPECT_FLOAT_EQ(rt.localPosition().z, 2);
    EXPECT_EQ(rt.rect(), Rect(-50, -50, 100, 100));
    EXPECT_EQ(rt.parentRect(), nullptr);
    // A repeated Of call returns the same object, so references held by callers stay usable.
    EXPECT_EQ(&RectTransform::Of(*loose), &rt);
}

}  // namespace
