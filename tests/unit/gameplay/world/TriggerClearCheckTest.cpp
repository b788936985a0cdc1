#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/TriggerClearCheck.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using Platform::Vector2;
using Zelkor::Gameplay::TriggerClearCheck;

namespace {

constexpr int kObstacles = 9;

class TriggerClearCheckTest : public WorldTesting::WorldTest {
protected:
    // A trigger box of 4 x 2 whose centre is 1 right of the object at (10, 5).
    TriggerClearCheck& Check() {
        Platform::GameObject* object = Inactive("Spawn", {10, 5, 0});
        auto& box = object->AddComponent<Platform::BoxCollider2D>();
        box.SetSize({4, 2});
        box.SetOffset({1, 0});
        box.SetIsTrigger(true);
        auto& check = object->AddComponent<TriggerClearCheck>();
        check.layerMask = 1 << kObstacles;
        object->SetActive(true);
        return check;
    }
    static Platform::GameObject* Block(Vector2 position, int layer) {
        Platform::GameObject* block = Thing("Block", position);
        block->SetLayer(layer);
        block->AddComponent<Platform::BoxCollider2D>().SetSize({0.5f, 0.5f});
        return block;
    }
};

}  // namespace

TEST_F(TriggerClearCheckTest, WhenCreatedItTakesTheBoxCornersFromItsCollider) {
    TriggerClearCheck& check = Check();
    EXPECT_NEAR(check.bottomLeft.x, -1, 1e-5);
    EXPECT_NEAR(check.bottomLeft.y, -1, 1e-5);
    EXPECT_NEAR(check.topRight.x, 3, 1e-5);
    EXPECT_NEAR(check.topRight.y, 1, 1e-5);
    EXPECT_TRUE(check.isClear);
    EXPECT_TRUE(check.stay);
}

TEST_F(TriggerClearCheckTest, TheFirstStepIsNotClearThenTheBoxIsQueried) {
    TriggerClearCheck& check = Check();
    Frames(1);
    EXPECT_FALSE(check.isClear);  // the initial stay
    EXPECT_FALSE(check.stay);
    Frames(1);
    EXPECT_TRUE(check.isClear);

    // A collider on the mask inside the box (static: it touches no trigger) blocks it.
    Platform::GameObject* block = Block({12.7f, 5.8f}, kObstacles);
    Frames(1);
    EXPECT_FALSE(check.isClear);
    // Outside the box, or on another layer: clear.
    block->transform().SetPosition({13.5f, 5.8f, 0});
    Frames(1);
    EXPECT_TRUE(check.isClear);
    Block({10, 5}, 0);
    Frames(1);
    EXPECT_TRUE(check.isClear);
}

TEST_F(TriggerClearCheckTest, AnObjectRestingInsideKeepsItNotClearOnEveryStep) {
    TriggerClearCheck& check = Check();
    // A body off the mask, at rest inside the trigger: only the stay callbacks tell.
    Platform::GameObject* crate = Thing("Crate", {11, 5, 0});
    crate->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
    crate->AddComponent<Platform::CircleCollider2D>().SetRadius(0.3f);
    Frames(3);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_FALSE(check.isClear) << "step " << i;
    }
    crate->SetActive(false);
    Frames(2);
    EXPECT_TRUE(check.isClear);
}
