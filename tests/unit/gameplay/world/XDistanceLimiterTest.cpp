#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/XDistanceLimiter.h"

using Zelkor::Gameplay::XDistanceLimiter;

namespace {

class XDistanceLimiterTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(XDistanceLimiterTest, HoldsItsXWithinTheDistancesFromTheTarget) {
    Platform::GameObject* runner = Thing("Runner", {10, 0, 0});
    auto& limiter = Thing("Sun", {0, 3, 0})->AddComponent<XDistanceLimiter>();
    limiter.target = &runner->transform();
    limiter.leftDistance = -8;
    limiter.rightDistance = -2;
    struct Row {
        float x, expected;
    };
    const std::vector<Row> rows = {
        {5, 5},     // within
        {0, 2},     // too far behind: 8 behind the target
        {2, 2},     // exactly at the left limit
        {8, 8},     // exactly at the right limit
        {9.5f, 8},  // too close: 2 behind the target
        {30, 8},
    };
    for (const Row& row : rows) {
        limiter.transform().SetPosition({row.x, 3, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(limiter.transform().position().x, row.expected) << row.x;
        EXPECT_FLOAT_EQ(limiter.transform().position().y, 3);
    }
}
