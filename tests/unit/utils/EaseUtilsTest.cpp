/*
 * Compares each easing curve with its formula at points from 0 to 1, then checks the ends, the
 * midpoints and which way the curves bend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "utils/EaseUtils.h"

using Zelkor::Utils::EaseUtils;

TEST(EaseUtils, CurvesStartAtZeroEndAtOneAndMatchTheirFormulas) {
    // The constant is rounded to float before being widened, so the expected values use
    // single-precision pi.
    const double pi = 3.1415927f;  // the single-precision value
    for (float p : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        // The plain ease-in; the variants raise it to a power. At p = 0.5 it is about 0.293, and
        // its square about 0.086.
        const double c = 1 - std::cos(p * pi * 0.5);
        EXPECT_NEAR(EaseUtils::EaseIn(p), c, 1e-6) << p;
        EXPECT_NEAR(EaseUtils::EaseIn(p, 3), std::pow(c, 3), 1e-6) << p;
        EXPECT_NEAR(EaseUtils::EaseIn2(p), c * c, 1e-6) << p;
        EXPECT_NEAR(EaseUtils::EaseOut(p), std::sin(p * pi * 0.5), 1e-6) << p;
        EXPECT_NEAR(EaseUtils::EasyInOut(p), p * p * (3 - 2 * p), 1e-6) << p;
        EXPECT_NEAR(EaseUtils::SoftEasyInOut(p), p * p * p * ((6 * p - 15) * p + 10), 1e-6) << p;
    }
    EXPECT_EQ(EaseUtils::EaseIn(0), 0);
    EXPECT_NEAR(EaseUtils::EaseIn(1), 1, 1e-6);
    EXPECT_EQ(EaseUtils::EaseOut(0), 0);
    EXPECT_EQ(EaseUtils::EaseOut(1), 1);
    EXPECT_EQ(EaseUtils::EasyInOut(0.5f), 0.5f);
    EXPECT_EQ(EaseUtils::SoftEasyInOut(0.5f), 0.5f);
    EXPECT_EQ(EaseUtils::SoftEasyInOut(1), 1);
    // Ease-in starts slowly, ease-out quickly.
    EXPECT_LT(EaseUtils::EaseIn(0.5f), 0.5f);
    EXPECT_GT(EaseUtils::EaseOut(0.5f), 0.5f);
    EXPECT_LT(EaseUtils::EaseIn2(0.5f), EaseUtils::EaseIn(0.5f));
}
