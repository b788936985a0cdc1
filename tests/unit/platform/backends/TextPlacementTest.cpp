/*
 * Checks how a block of text of known size is placed on screen: the run's position, measured from
 * the bottom left, becomes a whole-pixel rectangle measured from the top left. A table covers the
 * alignments, and a second test covers rounding and unusable positions.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/backends/sdl/TextPlacement.h"

using namespace Platform;

TEST(TextPlacement, TheAnchorIsTheEdgeOrCentreTheAlignmentNames) {
    // A 100 x 40 block on a 450 pixel high screen, anchored at (200, 300) from the bottom
    // left, i.e. 150 pixels from the top.
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        int x, y;
    };
    // For Center and Middle, half the block is taken off each way: 200 - 50 = 150 and 150 - 20 =
    // 130. Right and Bottom take off all of it: 200 - 100 = 100 and 150 - 40 = 110.
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 200, 150},
        {TextAlign::Center, TextVerticalAlign::Top, 150, 150},
        {TextAlign::Right, TextVerticalAlign::Top, 100, 150},
        {TextAlign::Left, TextVerticalAlign::Middle, 200, 130},
        {TextAlign::Center, TextVerticalAlign::Middle, 150, 130},
        {TextAlign::Right, TextVerticalAlign::Bottom, 100, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.align) << "/" << static_cast<int>(c.vertical));
        TextRun run;
        run.position = {200, 300};
        run.align = c.align;
        run.verticalAlign = c.vertical;
        EXPECT_EQ(TextPlacement::Place(run, 100, 40, 450), (Letterbox::Rect{c.x, c.y, 100, 40}));
    }
}

TEST(TextPlacement, LandsOnWholePixels) {
    TextRun run;
    run.position = {10.4f, 99.6f};
    run.align = TextAlign::Center;
    run.verticalAlign = TextVerticalAlign::Middle;
    // left 10.4 - 15.5 = -5.1 -> -5; top 100 - 99.6 - 3.5 = -3.1 -> -3
    EXPECT_EQ(TextPlacement::Place(run, 31, 7, 100), (Letterbox::Rect{-5, -3, 31, 7}));
    // The huge y lies far outside the range of int, so the check only asks for a value far above
    // the screen.
    run.position = {std::numeric_limits<float>::quiet_NaN(), 1e30f};
    Letterbox::Rect odd = TextPlacement::Place(run, 31, 7, 100);
    EXPECT_EQ(odd.x, 0);  // a position that is not a number puts the block at 0
    EXPECT_LT(odd.y, -100000);
}
