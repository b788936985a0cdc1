/*
 * Checks that a rotator turns the physics body on its own object at a speed in degrees per second,
 * and leaves an object without a body alone.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/BodyRotator2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using Zelkor::Gameplay::BodyRotator2D;

namespace {

class BodyRotator2DTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(BodyRotator2DTest, TurnsItsBodyBySpeedTimesTheFrameTime) {
    Platform::GameObject* object = Thing("Blade");
    auto& body = object->AddComponent<Platform::Rigidbody2D>();
    // Kinematic, so gravity and contacts cannot add to the turn being measured.
    body.SetIsKinematic(true);
    object->AddComponent<Platform::BoxCollider2D>();
    auto& rotator = object->AddComponent<BodyRotator2D>();
    EXPECT_EQ(rotator.body, &body);
    rotator.speed = 120;
    // At 60 frames a second, 30 turns of 2 degrees make 60; the extra frame carries out the last
    // one.
    Frames(31);  // each frame's turn is carried out by the next physics step
    EXPECT_NEAR(body.rotation(), 60, 0.1);
    EXPECT_NEAR(object->transform().rotation(), 60, 0.1);
}

TEST_F(BodyRotator2DTest, WithoutABodyNothingHappens) {
    auto& rotator = Thing("Blade")->AddComponent<BodyRotator2D>();
    rotator.speed = 120;
    Frames(5);
    EXPECT_EQ(rotator.body, nullptr);
    EXPECT_EQ(rotator.transform().rotation(), 0);
}
