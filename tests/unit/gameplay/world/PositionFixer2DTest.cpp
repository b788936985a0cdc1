/*
 * Checks that a PositionFixer2D holds its object at the local position it had on creation, against
 * physics, direct moves and a moving parent. Each test builds objects, disturbs them, runs frames
 * and reads the transform back.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/PositionFixer2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using Zelkor::Gameplay::PositionFixer2D;

namespace {

class PositionFixer2DTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(PositionFixer2DTest, PinsABodyAtTheLocalPositionItHadWhenCreated) {
    Platform::GameObject* holder = Thing("Holder", {10, 0, 0});
    // The position given is in world space: 12 - 10 leaves a local x of 2, which the fixer must
    // record.
    Platform::GameObject* gem = Thing("Gem", {12, 3, 0}, holder);
    auto& body = gem->AddComponent<Platform::Rigidbody2D>();
    gem->AddComponent<Platform::CircleCollider2D>();
    auto& fixer = gem->AddComponent<PositionFixer2D>();
    EXPECT_EQ(fixer.body, &body);
    EXPECT_EQ(fixer.position, (Platform::Vector3{2, 3, 0}));

    body.SetVelocity({5, 5});
    Frames(30);  // gravity and the push act in every physics step, the fixer every frame
    EXPECT_EQ(gem->transform().localPosition(), (Platform::Vector3{2, 3, 0}));
    // Velocity must be zero as well; resetting the position alone would let the speed from gravity
    // build up.
    EXPECT_EQ(body.velocity().x, 0);
    EXPECT_EQ(body.velocity().y, 0);

    // It keeps the place local: the holder may move.
    holder->transform().SetPosition({0, 0, 0});
    // The new place shows after a frame: holder 0 plus local 2 gives world x 2.
    Frames(1);
    EXPECT_FLOAT_EQ(gem->transform().position().x, 2);
}

TEST_F(PositionFixer2DTest, WithoutABodyItStillPinsTheObject) {
    auto& fixer = Thing("Post", {1, 2, 0})->AddComponent<PositionFixer2D>();
    EXPECT_EQ(fixer.body, nullptr);
    fixer.transform().SetPosition({9, 9, 0});
    Frames(1);
    EXPECT_EQ(fixer.transform().localPosition(), (Platform::Vector3{1, 2, 0}));
}
