/*
 * Checks how a decoration's local y and rotation follow from its horizontal distance to a target.
 * Activation first converts the configured base height into the parent's space, and each frame
 * then places the decoration from that height.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/HorizonSnapper.h"

using Zelkor::Gameplay::HorizonSnapper;

namespace {

class HorizonSnapperTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(HorizonSnapperTest, SitsOnAParabolaAroundTheTargetAndLeansWithTheDistance) {
    Platform::GameObject* camera = Thing("Camera", {0, 0, -10});
    // A decoration 4 up in a layer that is itself 3 up.
    Platform::GameObject* layer = Thing("Layer", {0, 3, 0});
    // Activation rewrites yAtZero from the world and local heights, so parent, position and fields
    // must be set before it.
    Platform::GameObject* tree = Inactive("Tree");
    tree->SetParent(layer, false);
    tree->transform().SetLocalPosition({0, 4, 0});
    auto& snapper = tree->AddComponent<HorizonSnapper>();
    snapper.target = &camera->transform();
    snapper.yAtZero = 1;
    snapper.slope = -0.5f;
    snapper.rotationSlope = 100;
    tree->SetActive(true);
    EXPECT_FLOAT_EQ(snapper.yAtZero, 4);  // 1 + world y 7 - local y 4

    struct Row {
        float treeX;
        float localY;
        float rotation;
    };
    // With dx = camera x - tree x, local y is 4 - 0.5 * dx * dx and rotation 100 * dx. For tree x
    // 5, dx is -5, giving 4 - 12.5 = -8.5.
    const std::vector<Row> rows = {
        {0, 4, 0},        {-2, 2, 200},  // dx = 2
        {2, 2, -200},                    // dx = -2
        {-4, -4, 40},                    // 400 degrees wrap to 40
        {5, -8.5f, -140},                // -500 keeps its sign: -140
    };
    for (const Row& row : rows) {
        // Setting y to 0 for each row shows that the height does not build on the previous one.
        tree->transform().SetLocalPosition({row.treeX, 0, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(tree->transform().localPosition().y, row.localY) << row.treeX;
        EXPECT_FLOAT_EQ(tree->transform().localPosition().x, row.treeX);
        EXPECT_NEAR(tree->transform().localRotation(), row.rotation, 1e-3) << row.treeX;
    }
}
