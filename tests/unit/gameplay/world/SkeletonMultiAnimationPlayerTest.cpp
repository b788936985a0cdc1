/*
 * Checks how the multi-track player records the animation name of each track in currentAnimation,
 * a vector indexed by track number. The fixture gives one object the shared test skeleton and then
 * the player. The tests call the player directly and compare the whole vector or a single entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateTestDoubles.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "platform/core/Exceptions.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Runtime.h"

using Zelkor::SkeletonMultiAnimationPlayer;
using Strings = std::vector<std::string>;

namespace {

class SkeletonMultiAnimationPlayerTest : public ::testing::Test {
protected:
    SkeletonMultiAnimationPlayerTest() {
        Platform::GameObject* object = Platform::GameObject::Create("hero");
        object->AddComponent<Platform::SkeletonAnimation>().SetSkeletonData(
            StateTesting::TestSkeleton());
        player = &object->AddComponent<SkeletonMultiAnimationPlayer>();
    }

    // Members are built before the constructor body runs, so the runtime exists when
    // GameObject::Create is called there.
    Platform::Runtime runtime;
    SkeletonMultiAnimationPlayer* player = nullptr;
};

}  // namespace

TEST_F(SkeletonMultiAnimationPlayerTest, TheRecordGrowsWithEmptyEntriesUpToTheTrackUsed) {
    player->SetAnimationIfNotCurrent("Shoot", false, 3);
    EXPECT_EQ(player->currentAnimation, (Strings{"", "", "", "Shoot"}));
    EXPECT_EQ(player->GetCurrent(3), "Shoot");

    // Appending at the end, overwriting inside.
    player->SetCurrentAnimation("Walk", 4);
    // Index 1 already exists, so the record keeps its five entries.
    player->SetCurrentAnimation("Jump", 1);
    EXPECT_EQ(player->currentAnimation, (Strings{"", "Jump", "", "Shoot", "Walk"}));
}

TEST_F(SkeletonMultiAnimationPlayerTest, EachTrackKeepsItsOwnRecord) {
    player->SetAnimation("Walk", true, 0);
    player->SetAnimation("Shoot", false, 1);
    EXPECT_EQ(player->GetCurrentAnimation(0), "Walk");
    EXPECT_EQ(player->GetCurrentAnimation(1), "Shoot");
    // Reading past the end or at -1 gives an empty name, whereas writing to -1 throws.
    EXPECT_EQ(player->GetCurrentAnimation(2), "");
    EXPECT_EQ(player->GetCurrentAnimation(-1), "");
    // Stopping blanks entry 0 without removing it, so "Shoot" stays at index 1.
    player->StopAnimation(0);
    EXPECT_EQ(player->currentAnimation, (Strings{"", "Shoot"}));
    EXPECT_EQ(player->GetCurrent(1), "Shoot");
}

TEST_F(SkeletonMultiAnimationPlayerTest, ANegativeTrackIsAnError) {
    EXPECT_THROW(player->SetCurrentAnimation("Walk", -1), Platform::IndexOutOfRangeException);
    EXPECT_TRUE(player->currentAnimation.empty());
}
