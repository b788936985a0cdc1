/*
 * Feeds Clock frame lengths by hand, so the results do not depend on the speed of the machine.
 * BeginFrame takes real seconds, advances scaled game time and real time separately, and returns
 * how many fixed steps are due. Between BeginFixedStep and EndFixedStep the clock reports the
 * step's time and delta instead of the frame's.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/time/Clock.h"

using Platform::Clock;

TEST(Clock, FixedStepsFollowGameTimeWithAnAccumulator) {
    Clock clock;
    std::vector<int> steps;
    for (int i = 0; i < 60; ++i) steps.push_back(clock.BeginFrame(1.0 / 60.0));
    // 0.02 s steps over one second at 60 frames a second: 50 steps, 0 or 1 per frame.
    EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), 50);
    EXPECT_EQ(*std::min_element(steps.begin(), steps.end()), 0);
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), 1);
    EXPECT_NEAR(clock.time(), 1.0, 1e-9);
    EXPECT_NEAR(clock.realtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_EQ(clock.frameCount(), 60);

    clock.SetFixedDeltaTime(1.0 / 120.0);
    // One second used up exactly 50 steps, so almost nothing is carried over, and a 1/60 s frame
    // holds two steps of 1/120 s.
    EXPECT_EQ(clock.BeginFrame(1.0 / 60.0), 2);
}

TEST(Clock, TimeScaleScalesGameTimeOnly) {
    Clock clock;
    clock.SetTimeScale(0);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(clock.BeginFrame(1.0 / 60.0), 0);
    EXPECT_EQ(clock.time(), 0.0);
    EXPECT_EQ(clock.deltaTime(), 0.0);
    EXPECT_NEAR(clock.unscaledDeltaTime(), 1.0 / 60.0, 1e-12);
    EXPECT_NEAR(clock.realtimeSinceStartup(), 0.5, 1e-9);

    clock.SetTimeScale(0.5);
    clock.BeginFrame(0.1);
    EXPECT_NEAR(clock.deltaTime(), 0.05, 1e-12);
    // A negative scale is clamped to zero, so game time cannot run backwards.
    clock.SetTimeScale(-3);
    EXPECT_EQ(clock.timeScale(), 0.0);
}

TEST(Clock, LongFramesAreClampedToAThirdOfASecond) {
    Clock clock;
    int steps = clock.BeginFrame(5.0);
    EXPECT_NEAR(clock.deltaTime(), 1.0 / 3.0, 1e-12);
    EXPECT_EQ(steps, 16);  // floor((1/3) / 0.02)
    // Only game time is clamped; real time still counts all five seconds.
    EXPECT_NEAR(clock.realtimeSinceStartup(), 5.0, 1e-12);
}

TEST(Clock, FixedStepReportsStepTimeAndDelta) {
    Clock clock;
    // The frame is longer than one 0.02 s step, so frame values and step values differ and cannot
    // be confused.
    clock.BeginFrame(0.05);
    clock.BeginFixedStep();
    EXPECT_TRUE(clock.inFixedStep());
    EXPECT_DOUBLE_EQ(clock.deltaTime(), Clock::kDefaultFixedDeltaTime);
    EXPECT_DOUBLE_EQ(clock.time(), Clock::kDefaultFixedDeltaTime);
    clock.EndFixedStep();
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.05);
    EXPECT_DOUBLE_EQ(clock.time(), 0.05);
}
