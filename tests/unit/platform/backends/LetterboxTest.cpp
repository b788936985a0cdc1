#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backends/Letterbox.h"

using namespace Platform;

TEST(Letterbox, KeepsTheLargestCentred16By9Area) {
    struct Case {
        int windowWidth, windowHeight;
        Letterbox::Rect viewport;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},      // exactly 16:9: no bars
        {800, 600, {0, 75, 800, 450}},       // taller: bars above and below
        {1000, 1000, {0, 218, 1000, 563}},   // 562.5 rounds to 563, bars 218 and 219
        {2560, 1080, {320, 0, 1920, 1080}},  // wider: bars left and right
        {1001, 563, {0, 0, 1001, 563}},      // 1000.9 x 563 rounds to the window
        {7, 2, {1, 0, 4, 2}},                // 3.56 rounds to 4; bars of 1 and 2
        {1, 1, {0, 0, 1, 1}},                // never below a pixel
        {0, -5, {0, 0, 1, 1}},               // no size counts as a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
        Letterbox box(c.windowWidth, c.windowHeight);
        EXPECT_EQ(box.viewport(), c.viewport);
        EXPECT_EQ(box.screenWidth(), c.viewport.width);
        EXPECT_EQ(box.screenHeight(), c.viewport.height);
    }
    // Over many sizes: inside the window, filling one side, centred, and 16:9 to a pixel.
    for (int w = 1; w <= 400; w += 7) {
        for (int h = 1; h <= 400; h += 11) {
            Letterbox box(w, h);
            const Letterbox::Rect& v = box.viewport();
            ASSERT_GE(v.x, 0);
            ASSERT_GE(v.y, 0);
            ASSERT_LE(v.x + v.width, w);
            ASSERT_LE(v.y + v.height, h);
            ASSERT_TRUE(v.width == w || v.height == h) << w << "x" << h;
            ASSERT_LE(std::abs((w - v.width) - 2 * v.x), 1);
            ASSERT_LE(std::abs((h - v.height) - 2 * v.y), 1);
            if (v.width > 1 && v.height > 1) {
                ASSERT_LE(std::abs(v.width * 9 - v.height * 16), 16) << w << "x" << h;
            }
        }
    }
}

TEST(Letterbox, WindowPointsBecomeScreenPointsFromTheBottomLeft) {
    Letterbox box(800, 600);  // screen 800 x 450 at y 75..525 of the window
    struct Case {
        Vector2 window;
        Vector2 screen;
        bool onScreen;
    };
    const Case cases[] = {
        {{0, 525}, {0, 0}, true},  // the screen's bottom left corner
        {{0.5f, 524.5f}, {0.5f, 0.5f}, true},
        {{799.5f, 75.5f}, {799.5f, 449.5f}, true},  // the top right pixel's centre
        {{400, 300}, {400, 225}, true},
        {{400, 75}, {400, 450}, false},   // the top edge belongs to the bar above
        {{400, 40}, {400, 485}, false},   // in the bar above
        {{400, 560}, {400, -35}, false},  // in the bar below
        {{800, 300}, {800, 225}, false},  // right of the window
        {{-1, 300}, {-1, 225}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "," << c.window.y);
        Vector2 screen = box.WindowToScreen(c.window);
        EXPECT_FLOAT_EQ(screen.x, c.screen.x);
        EXPECT_FLOAT_EQ(screen.y, c.screen.y);
        EXPECT_EQ(box.OnScreen(screen), c.onScreen);
    }
    Letterbox wide(2560, 1080);  // screen 1920 x 1080 from x 320
    EXPECT_EQ(wide.WindowToScreen({320, 1080}), (Vector2{0, 0}));
    EXPECT_FALSE(wide.OnScreen(wide.WindowToScreen({319, 500})));
    EXPECT_FALSE(wide.OnScreen(wide.WindowToScreen({2240, 500})));
    EXPECT_EQ(box.ScreenToViewport({10, 0}), (Vector2{10, 450}));
    EXPECT_EQ(box.ScreenToViewport({10, 450}), (Vector2{10, 0}));
}

TEST(Letterbox, ClipRectanglesBecomeWholeViewportPixelsCutToTheScreen) {
    Letterbox box(800, 600);  // screen 800 x 450
    struct Case {
        ScreenRect clip;
        Letterbox::Rect viewport;
    };
    const Case cases[] = {
        {{0, 0, 800, 450}, {0, 0, 800, 450}},
        {{100, 50, 200, 100}, {100, 300, 200, 100}},        // y flips: top = 450 - 150
        {{10.4f, 20.6f, 30.2f, 40.1f}, {10, 389, 31, 40}},  // edges round to the nearest pixel
        {{-50, -50, 100, 100}, {0, 400, 50, 50}},           // cut at the bottom left
        {{700, 400, 500, 500}, {700, 0, 100, 50}},          // cut at the top right
        {{900, 100, 50, 50}, {}},                           // off the screen
        {{100, 100, 0, 50}, {}},                            // no width
        {{100, 100, 50, -10}, {}},                          // negative height
        {{100, 100, 0.3f, 50}, {}},                         // rounds to no width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.clip.x << "," << c.clip.y << " " << c.clip.width << "x" << c.clip.height);
        Letterbox::Rect r = box.ClipToViewport(c.clip);
        EXPECT_EQ(r, c.viewport);
        EXPECT_EQ(r.empty(), c.viewport.empty());
    }
}
