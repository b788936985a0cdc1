/*
 * Checks the angle, modulus, channel and coordinate helpers of MathsUtils and its Lerp, which
 * moves a value to a target over real time. The arithmetic helpers are compared with results
 * worked out by hand, while the coordinate and Lerp tests first create a Platform::Runtime. In the
 * Lerp tests, Fade runs a frame and then updates the value, in that order, so that an update sees
 * the time step of the frame before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "utils/MathsUtils.h"

using Platform::Vector2;
using Platform::Vector3;
using Zelkor::Utils::MathsUtils;

TEST(MathsUtils, GetAngleInDegreesFromMinus180To180) {
    struct Case {
        Vector2 direction;
        float degrees;
    };
    // Angles grow counter-clockwise from the positive x axis. The sign of a zero y matters: (-1,
    // 0) gives 180 but (-1, -0.0) gives -180. The zero vector gives 0.
    const std::vector<Case> cases = {
        {{1, 0}, 0},      {{0, 1}, 90},   {{-1, 0}, 180}, {{0, -1}, -90},      {{1, 1}, 45},
        {{-1, -1}, -135}, {{-1, 1}, 135}, {{0, 0}, 0},    {{-1, -0.0f}, -180},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MathsUtils::GetAngle(c.direction), c.degrees, 1e-4)
            << c.direction.x << "," << c.direction.y;
    }
}

TEST(MathsUtils, ModIsNonNegativeForPositiveDivisors) {
    struct Case {
        int x, m, expected;
    };
    // The results fit one rule: take x % m and add m if that is negative. For -7 and 3 the
    // remainder -1 becomes 2; for -3 and -2 it becomes -3, so a negative divisor can give a
    // negative result. INT_MIN with -1 needs care, since the plain C++ remainder is undefined
    // there.
    const std::vector<Case> cases = {
        {-1, 5, 4}, {7, 5, 2},        {3, -1, 0},      {-5, 5, 0},       {0, 3, 0},
        {-7, 3, 2}, {INT_MIN, -1, 0}, {INT_MIN, 2, 0}, {INT_MAX, 10, 7}, {-3, -2, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathsUtils::Mod(c.x, c.m), c.expected) << c.x << "," << c.m;
    EXPECT_THROW(MathsUtils::Mod(3, 0), Platform::InvalidOperationException);
}

TEST(MathsUtils, ChannelsMaxAndCoordinateSetters) {
    EXPECT_EQ(MathsUtils::MultiplyChannels(Vector2{2, 3}, Vector2{4, -1}), (Vector2{8, -3}));
    Vector3 v = MathsUtils::MultiplyChannels(Vector3{1, 2, 3}, Vector3{4, 5, 6});
    EXPECT_EQ(v.x, 4);
    EXPECT_EQ(v.y, 10);
    EXPECT_EQ(v.z, 18);
    // 4000000000 is above INT_MAX; compared as signed 32-bit numbers, 3 would wrongly win.
    EXPECT_EQ(MathsUtils::Max(3u, 4000000000u), 4000000000u);
    EXPECT_EQ(MathsUtils::Max(7u, 7u), 7u);

    Platform::Runtime runtime;
    Platform::GameObject* parent = Platform::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 20, 0});
    Platform::GameObject* child = Platform::GameObject::Create("child", parent);
    child->transform().SetLocalPosition({1, 2, 3});
    // World coordinates are set, whatever the parent.
    MathsUtils::SetX(*child, 5);
    // With the parent at x 10, world x 5 means local x 5 - 10 = -5. The untouched world y stays 20
    // + 2 = 22.
    EXPECT_FLOAT_EQ(child->transform().position().x, 5);
    EXPECT_FLOAT_EQ(child->transform().position().y, 22);
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, -5);
    MathsUtils::SetY(child->transform(), -1);
    EXPECT_FLOAT_EQ(child->transform().position().y, -1);
    EXPECT_FLOAT_EQ(child->transform().position().x, 5);
    EXPECT_FLOAT_EQ(child->transform().localPosition().z, 3);
}

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Updates the value once a frame, as a fading component does, and counts the frames it
// took to reach the target.
struct Fade {
    Platform::Runtime runtime;
    // Returns the number of the arriving frame, counted from 1, or -1 when the limit runs out,
    // which then fails the callers' lower bound. The vector gets one value per update, the
    // arriving one included.
    int FramesToReach(MathsUtils::Lerp& lerp, std::vector<float>& values, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Frame(kFrame);
            values.push_back(lerp.Update());
            if (lerp.hasReachedTarget) return frame;
        }
        return -1;
    }
};

}  // namespace

TEST(MathsUtilsLerp, ReachesItsTargetAfterTheDurationOfRealTime) {
    Fade fade;
    MathsUtils::Lerp lerp(0, 1, 0.5f);
    EXPECT_FALSE(lerp.hasReachedTarget);
    // The rate is the signed distance per second: (1 - 0) / 0.5 = 2.
    EXPECT_FLOAT_EQ(lerp.rate, 2);
    std::vector<float> values;
    const int frames = fade.FramesToReach(lerp, values);
    // 0.5 s is 30 frames; float rounding may need one more.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    // Index 14 is the 15th update: 15 / 60 s at a rate of 2 gives 0.5.
    EXPECT_NEAR(values[14], 0.5f, 1e-4);  // half way after 15 frames
    EXPECT_EQ(values.back(), 1.0f);
    for (int i = 0; i < 5; ++i) {
        fade.runtime.Frame(kFrame);
        EXPECT_EQ(lerp.Update(), 1.0f);  // and stays there
        EXPECT_TRUE(lerp.hasReachedTarget);
    }
}

TEST(MathsUtilsLerp, RunsWhileTheGameIsPaused) {
    Fade fade;
    // A time scale of 0 would hold back a value driven by scaled game time, so arriving after 0.25
    // s, or 15 frames, proves that real time is used.
    Platform::Time::SetTimeScale(0);
    MathsUtils::Lerp lerp(1, 0, 0.25f);  // downward
    std::vector<float> values;
    const int frames = fade.FramesToReach(lerp, values);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);
    EXPECT_EQ(values.back(), 0.0f);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i], values[i - 1]);
}

TEST(MathsUtilsLerp, DegenerateResetsAndStop) {
    Fade fade;
    MathsUtils::Lerp same(2, 2, 1);
    EXPECT_TRUE(same.hasReachedTarget);  // at once
    fade.runtime.Frame(kFrame);
    EXPECT_EQ(same.Update(), 2.0f);

    // No duration: the first update arrives.
    MathsUtils::Lerp instant(0, 3, 0);
    // Even without a duration the flag is raised by Update, not by the constructor; only equal
    // ends, as above, count as reached from the start.
    EXPECT_FALSE(instant.hasReachedTarget);
    EXPECT_EQ(instant.Update(), 3.0f);
    EXPECT_TRUE(instant.hasReachedTarget);
    // A negative duration behaves like none, and the direction does not matter.
    MathsUtils::Lerp instantDown(3, -3, -1);
    EXPECT_EQ(instantDown.Update(), -3.0f);
    EXPECT_TRUE(instantDown.hasReachedTarget);

    // The default one has arrived and steps upward.
    MathsUtils::Lerp idle;
    EXPECT_TRUE(idle.hasReachedTarget);
    EXPECT_EQ(idle.Update(), 0.0f);

    MathsUtils::Lerp stopped(0, 10, 100);
    // Stop raises the flag long before the 100 seconds are over, so a caller that waits for the
    // flag also ends on a stop.
    stopped.Stop();
    EXPECT_TRUE(stopped.hasReachedTarget);
    // A reset starts over.
    stopped.Reset(5, 0, 1);
    EXPECT_FALSE(stopped.hasReachedTarget);
    EXPECT_EQ(stopped.current, 5);
    EXPECT_EQ(stopped.to, 0);
    // Going down makes the rate negative: (0 - 5) / 1 = -5.
    EXPECT_FLOAT_EQ(stopped.rate, -5);
}
