/*
 * Checks that each frame a PositionMatcher copies local coordinates, not world ones, to its
 * target, using two parents at different places to tell them apart.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/PositionMatcher.h"

using Zelkor::Gameplay::PositionMatcher;

namespace {

class PositionMatcherTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(PositionMatcherTest, CopiesItsLocalPositionToTheTargetsLocalPosition) {
    Platform::GameObject* a = Thing("A", {100, 0, 0});
    Platform::GameObject* b = Thing("B", {-50, 0, 0});
    Platform::GameObject* leader = Thing("Leader", {103, 4, 1}, a);
    Platform::GameObject* follower = Thing("Follower", {0, 0, 0}, b);
    auto& matcher = leader->AddComponent<PositionMatcher>();
    matcher.target = &follower->transform();
    Frames(1);
    // Leader 103 - 100 gives local x 3; under the parent at -50 that is world -47. A copy of world
    // positions would give 103.
    EXPECT_EQ(follower->transform().localPosition(), (Platform::Vector3{3, 4, 1}));
    EXPECT_FLOAT_EQ(follower->transform().position().x, -47);
}
