/*
 * Checks the curve on which an element is placed and turned according to its horizontal distance
 * from a target, and what happens when the element has no layout parent. Positions are set by
 * hand, one frame lets the snapper run, and the results are read back from the element's own
 * RectTransform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/UIHorizonSnapper.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"

using Zelkor::Gameplay::UIHorizonSnapper;

namespace {

class UIHorizonSnapperTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(UIHorizonSnapperTest, SitsOnAParabolaAroundTheTargetMeasuredFromItsParent) {
    Platform::GameObject* root = Thing("Row");
    Platform::RectTransform::Of(*root).SetSizeDelta({960, 540});
    Platform::GameObject* focus = Thing("Focus", {}, root);
    Platform::RectTransform& target = Platform::RectTransform::Of(*focus);
    Platform::GameObject* strip = Thing("Strip", {}, root);
    Platform::RectTransform& parent = Platform::RectTransform::Of(*strip);
    parent.SetSizeDelta({200, 100});
    parent.SetAnchoredPosition({50, 0});
    Platform::GameObject* item = Thing("Item", {}, strip);
    Platform::RectTransform& own = Platform::RectTransform::Of(*item);
    auto& snapper = item->AddComponent<UIHorizonSnapper>();
    // The offset is target x - (own x + parent x). The height is yAtZero + slope * offset², and
    // the rotation is rotationSlope * offset in degrees. For the second row: 80 - (10 + 50) = 20,
    // 10 - 0.01 * 400 = 6, and 2 * 20 = 40.
    snapper.target = &target;
    snapper.yAtZero = 10;
    snapper.slope = -0.01f;
    snapper.rotationSlope = 2;

    struct Row {
        float targetX, ownX;
        float offset, y, rotation;
    };
    const std::vector<Row> rows = {
        {50, 0, 0, 10, 0},
        {80, 10, 20, 6, 40},  // 80 - (10 + 50)
        {0, 0, -50, -15, -100},
        {300, 0, 250, -615, 140},  // 500 degrees wrap to 140
    };
    for (const Row& row : rows) {
        target.SetAnchoredPosition({row.targetX, 0});
        own.SetAnchoredPosition({row.ownX, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(snapper.offset, row.offset) << row.targetX;
        EXPECT_NEAR(own.anchoredPosition().y, row.y, 1e-3) << row.targetX;
        EXPECT_FLOAT_EQ(own.anchoredPosition().x, row.ownX);
        EXPECT_NEAR(own.localRotation(), row.rotation, 1e-3) << row.targetX;
    }
}

TEST_F(UIHorizonSnapperTest, AnElementWithoutALayoutParentIsReportedAndLeftAlone) {
    std::vector<Platform::LogMessage> failures;
    // The callback writes to a local vector, so it has to be unsubscribed before the test returns.
    const Platform::EventToken token = Platform::Log::Subscribe([&](const Platform::LogMessage& m) {
        if (m.kind == Platform::LogKind::UncaughtFailure) failures.push_back(m);
    });
    const bool echo = Platform::Log::Echo();
    Platform::Log::SetEcho(false);
    Platform::GameObject* focus = Thing("Focus");
    Platform::GameObject* item = Thing("Item");
    Platform::RectTransform::Of(*item).SetAnchoredPosition({5, 7});
    auto& snapper = item->AddComponent<UIHorizonSnapper>();
    snapper.target = &Platform::RectTransform::Of(*focus);
    Frames(1);
    // Echo and subscription are restored before the first ASSERT, which would leave the function
    // early and keep the log silent for later tests.
    Platform::Log::SetEcho(echo);
    Platform::Log::Unsubscribe(token);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].text.find("\"Item\""), std::string::npos) << failures[0].text;
    EXPECT_FLOAT_EQ(Platform::RectTransform::Of(*item).anchoredPosition().y, 7);
}
