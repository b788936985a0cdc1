/*
 * Checks that a follower's world x becomes its target's x plus the offset on each frame, while y
 * and z keep their values, and that clearing the target stops the following.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/FollowX.h"

using Zelkor::Gameplay::FollowX;

namespace {

class FollowXTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(FollowXTest, KeepsItsXAtTheTargetsPlusTheOffsetAndLeavesYAndZ) {
    Platform::GameObject* runner = Thing("Runner", {4, 7, 0});
    Platform::GameObject* parent = Thing("Parent", {100, 0, 0});
    // Under a moved parent: the world x is what follows.
    auto& follower = Thing("Sun", {0, 2, 3}, parent)->AddComponent<FollowX>();
    follower.target = &runner->transform();
    follower.offset = -6;
    Frames(1);
    // 4 + -6 = -2 in world space; writing -2 as the local x would give 98 under this parent.
    EXPECT_FLOAT_EQ(follower.transform().position().x, -2);
    EXPECT_FLOAT_EQ(follower.transform().position().y, 2);
    EXPECT_FLOAT_EQ(follower.transform().position().z, 3);
    runner->transform().SetPosition({-10, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(follower.transform().position().x, -16);

    // Without a target x must stay at its last value, -10 + -6 = -16.
    follower.target = nullptr;
    Frames(1);
    EXPECT_FLOAT_EQ(follower.transform().position().x, -16);
}
