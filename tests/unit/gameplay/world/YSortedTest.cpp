/*
 * Checks that YSorted turns an object's height into its renderer's sorting order, int((yOffset -
 * y) x accuracy) held to the range of int, so that lower objects get higher orders. Most setups
 * add the component to an inactive object, set its fields and then activate it, which finds the
 * renderer and sets the first order; later moves show after a frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/YSorted.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

using Zelkor::Gameplay::YSorted;

namespace {

class YSortedTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(YSortedTest, LowerObjectsDrawInFront) {
    Platform::GameObject* object = Inactive("Rock", {0, 1.237f, 0});
    auto& sprite = object->AddComponent<Platform::SpriteRenderer>();
    sprite.SetSortingLayerName("Obstacles");
    auto& sorted = object->AddComponent<YSorted>();
    sorted.yOffset = 2;
    object->SetActive(true);
    EXPECT_EQ(sorted.rendererComponent, &sprite);
    EXPECT_EQ(sprite.sortingOrder(), 76);               // int(0.763 x 100)
    EXPECT_EQ(sprite.sortingLayerName(), "Obstacles");  // a sprite keeps its layer

    struct Row {
        float y;
        int order;
    };
    // With yOffset 2, y = -1 gives (2 + 1) x 100 = 300. The two huge heights would pass the range
    // of int and must stop at its limits.
    const std::vector<Row> rows = {
        {2, 0},
        {-1, 300},
        {2.005f, 0},  // -0.5 truncates toward zero
        {3.5f, -150},
        {1e9f, std::numeric_limits<int>::min()},
        {-1e9f, std::numeric_limits<int>::max()},
    };
    for (const Row& row : rows) {
        object->transform().SetPosition({0, row.y, 0});
        Frames(1);
        EXPECT_EQ(sprite.sortingOrder(), row.order) << row.y;
    }
}

TEST_F(YSortedTest, AnotherRendererGetsTheSortingLayerToo) {
    Platform::GameObject* object = Inactive("Creature", {0, -0.5f, 0});
    auto& skeleton = object->AddComponent<Platform::SkeletonAnimation>();
    auto& sorted = object->AddComponent<YSorted>();
    sorted.sortingLayerName = "Creatures";
    sorted.accuracy = 10;
    object->SetActive(true);
    EXPECT_EQ(sorted.rendererComponent, &skeleton);
    EXPECT_EQ(skeleton.sortingLayerName(), "Creatures");
    // 0.5 below zero at an accuracy of 10 gives 5.
    EXPECT_EQ(skeleton.sortingOrder(), 5);
}

TEST_F(YSortedTest, WithoutARendererNothingIsSorted) {
    auto& sorted = Thing("Empty")->AddComponent<YSorted>();
    Frames(1);
    EXPECT_EQ(sorted.rendererComponent, nullptr);
}
