/*
 * Checks that RelativeToScreen moves its object, on activation, to a fraction of the world size
 * measured from chosen edges. The fixture supplies the main camera that the world size is taken
 * from, and a table of edge pairs gives the expected places.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/RelativeToScreen.h"
#include "platform/render/Camera.h"
#include "utils/ScreenConfig.h"

using Zelkor::Gameplay::RelativeToScreen;
using Edge = RelativeToScreen::HorizontalEdge;
using VEdge = RelativeToScreen::VerticalEdge;

namespace {

class RelativeToScreenTest : public WorldTesting::WorldTest {
protected:
    RelativeToScreenTest() {
        // The tagged camera must exist before the first WORLD_SIZE call, which takes its value
        // from it.
        Platform::GameObject* camera = Thing("Main Camera", {0, 0, -10});
        camera->SetTag(Platform::Camera::kMainCameraTag);
        camera->AddComponent<Platform::Camera>();
    }
};

}  // namespace

TEST_F(RelativeToScreenTest, PlacesItsObjectAtAFractionOfTheWorldSizeFromTheChosenEdges) {
    // Pins the enumerators' numbers, so that reordering them fails here.
    EXPECT_EQ(static_cast<int>(Edge::None), 0);
    EXPECT_EQ(static_cast<int>(Edge::Left), 1);
    EXPECT_EQ(static_cast<int>(Edge::Right), 2);
    EXPECT_EQ(static_cast<int>(VEdge::None), 0);
    EXPECT_EQ(static_cast<int>(VEdge::Bottom), 1);
    EXPECT_EQ(static_cast<int>(VEdge::Top), 2);

    // Taken once per program from the first main camera.
    const Platform::Vector2 world = Zelkor::ScreenConfig::WORLD_SIZE();
    // A world of size zero would put all the edges at 0 and make the rows below prove nothing.
    ASSERT_GT(world.x, 0);
    ASSERT_GT(world.y, 0);
    struct Row {
        Edge x;
        VEdge y;
        Platform::Vector2 expected;
    };
    // None keeps the object's own coordinate. Right and Top count back from the far edge: in a
    // world 16 wide, 0.25 from the left is 4 and from the right 16 - 4 = 12.
    const std::vector<Row> rows = {
        {Edge::None, VEdge::None, {-3, -4}},
        {Edge::Left, VEdge::None, {world.x * 0.25f, -4}},
        {Edge::Right, VEdge::None, {world.x * 0.75f, -4}},
        {Edge::None, VEdge::Bottom, {-3, world.y * 0.1f}},
        {Edge::Right, VEdge::Top, {world.x * 0.75f, world.y * 0.9f}},
    };
    for (const Row& row : rows) {
        Platform::GameObject* object = Inactive("Placed", {-3, -4, 2});
        auto& placed = object->AddComponent<RelativeToScreen>();
        placed.positionPercent = {0.25f, 0.1f};
        placed.xPercentFrom = row.x;
        placed.yPercentFrom = row.y;
        object->SetActive(true);
        EXPECT_FLOAT_EQ(object->transform().position().x, row.expected.x);
        EXPECT_FLOAT_EQ(object->transform().position().y, row.expected.y);
        EXPECT_FLOAT_EQ(object->transform().position().z, 2);
    }
}
