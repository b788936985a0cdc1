/*
 * Checks that a follower copies its target's anchored x plus an offset on each frame and leaves
 * its own y alone. Marker and label share one parent, so their anchored positions are measured in
 * the same space.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/UIFollowX.h"
#include "platform/canvas/RectTransform.h"

using Zelkor::Gameplay::UIFollowX;

namespace {

class UIFollowXTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(UIFollowXTest, KeepsItsAnchoredXAtTheTargetsPlusTheOffset) {
    Platform::GameObject* root = Thing("Panel");
    Platform::RectTransform::Of(*root).SetSizeDelta({960, 540});
    Platform::GameObject* marker = Thing("Marker", {}, root);
    Platform::RectTransform& target = Platform::RectTransform::Of(*marker);
    target.SetAnchoredPosition({120, 40});
    Platform::GameObject* label = Thing("Label", {}, root);
    Platform::RectTransform& own = Platform::RectTransform::Of(*label);
    own.SetAnchoredPosition({0, -30});
    auto& follower = label->AddComponent<UIFollowX>();
    follower.target = &target;
    follower.offset = 15;
    Frames(1);
    // 120 + 15 = 135; after the target moves, -60 + 15 = -45.
    EXPECT_FLOAT_EQ(own.anchoredPosition().x, 135);
    EXPECT_FLOAT_EQ(own.anchoredPosition().y, -30);
    target.SetAnchoredPosition({-60, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(own.anchoredPosition().x, -45);
}
