/*
 * Checks how a root canvas turns the screen size into a scale factor, which settings it accepts,
 * and how canvases are ranked among each other. The tests change the screen or a canvas setting
 * and read the result back at once, with no frame run in between, so the getters must reflect the
 * change immediately. Expected values rest on a 960 x 540 reference resolution.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasFixture.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasSystem.h"

using namespace Platform;
using CanvasTesting::CanvasFixture;

namespace {

class CanvasTest : public CanvasFixture {};

TEST_F(CanvasTest, ScaleFactorMatchesTheScreenToTheReference) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // The match blends the width and height ratios on a logarithmic scale: 0 takes the width, 1
    // the height. For 1920x540 the ratios are 2 and 1, so 0.5 gives sqrt(2), not the average 1.5;
    // for 960x1080 at 0.25 it is 2^0.25. Where both ratios agree, as for 1280x720, the match has
    // no effect.
    const Case cases[] = {
        {960, 540, 0.5f, 1},
        {1920, 1080, 0.5f, 2},
        {1280, 720, 0.5f, 4.0f / 3},
        {480, 270, 0.5f, 0.5f},
        {1280, 720, 0, 4.0f / 3},
        {1280, 720, 1, 4.0f / 3},
        {1920, 540, 0, 2},
        {1920, 540, 1, 1},
        {1920, 540, 0.5f, std::sqrt(2.0f)},
        {960, 1080, 0.25f, std::exp2(0.25f)},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->SetMatchWidthOrHeight(c.match);
        std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                           std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
        Vector2 size = canvas->size();
        EXPECT_NEAR(size.x, static_cast<float>(c.width) / c.scale, 1e-2f) << what;
        EXPECT_NEAR(size.y, static_cast<float>(c.height) / c.scale, 1e-2f) << what;
        // The root rectangle covers the screen exactly.
        Rect screen = canvas->rectTransform().GetWorldRect();
        EXPECT_NEAR(screen.x, 0, 1e-2f) << what;
        EXPECT_NEAR(screen.y, 0, 1e-2f) << what;
        EXPECT_NEAR(screen.width, static_cast<float>(c.width), 1e-2f) << what;
        EXPECT_NEAR(screen.height, static_cast<float>(c.height), 1e-2f) << what;
        Vector2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas({100, 50}));
        EXPECT_NEAR(back.x, 100, 1e-3f) << what;
        EXPECT_NEAR(back.y, 50, 1e-3f) << what;
    }
}

TEST_F(CanvasTest, SettingsOutsideTheirRangeAreRefused) {
    canvas->SetMatchWidthOrHeight(3);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), 1);
    canvas->SetMatchWidthOrHeight(-1);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), 0);
    // One zero component rejects the whole vector, so the valid 100 is not taken either, whereas
    // the match above is clamped to 0..1.
    canvas->SetReferenceResolution({0, 100});
    EXPECT_EQ(canvas->referenceResolution(), Vector2(960, 540));
    canvas->SetReferenceResolution({480, 270});
    // The match is still 0 from above, but both ratios are 2 (960/480 and 540/270), so it cannot
    // affect this result.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
}

TEST_F(CanvasTest, NestedCanvasIsPartOfItsRootAndRootsAreOrderedBySortingOrderThenHierarchy) {
    GameObject* inner = Box("inner", 10, 10, 100, 100);
    Canvas& nested = inner->AddComponent<Canvas>();
    EXPECT_TRUE(canvas->isRootCanvas());
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(&nested.rootCanvas(), canvas);
    // A nested canvas keeps its own layout.
    EXPECT_EQ(RectTransform::Of(*inner).GetWorldRect(), Rect(10, 10, 100, 100));

    GameObject* second = GameObject::Create("Second");
    Canvas& secondCanvas = second->AddComponent<Canvas>();
    GameObject* third = GameObject::Create("Third");
    Canvas& thirdCanvas = third->AddComponent<Canvas>();
    CanvasSystem& system = CanvasSystem::Of(runtime);
    // With equal sorting orders the roots keep hierarchy order, and the nested canvas is not
    // listed.
    EXPECT_EQ(system.RootCanvases(), (std::vector<Canvas*>{canvas, &secondCanvas, &thirdCanvas}));
    canvas->SetSortingOrder(5);
    thirdCanvas.SetSortingOrder(-1);
    // The second canvas keeps its initial order, which falls between -1 and 5.
    EXPECT_EQ(system.RootCanvases(), (std::vector<Canvas*>{&thirdCanvas, &secondCanvas, canvas}));
    second->SetActive(false);
    EXPECT_EQ(system.RootCanvases(), (std::vector<Canvas*>{&thirdCanvas, canvas}));
    thirdCanvas.SetEnabled(false);
    EXPECT_EQ(system.RootCanvases(), (std::vector<Canvas*>{canvas}));
}

}  // namespace
