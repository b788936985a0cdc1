/*
 * Checks that a Rotator turns its object by speed, in degrees per second, times the scaled frame
 * time, and stands still while time is paused.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/Rotator.h"
#include "platform/time/Time.h"

using Zelkor::Gameplay::Rotator;

namespace {

class RotatorTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(RotatorTest, TurnsBySpeedTimesTheFrameTimeOnGameTime) {
    Platform::GameObject* object = Inactive("Wheel");
    object->transform().SetLocalRotation(10);
    auto& rotator = object->AddComponent<Rotator>();
    rotator.speed = 90;
    rotator.rotation = {1, 2, 3};
    object->SetActive(true);
    // Activation clears the preset rotation, which then holds the latest frame's step.
    EXPECT_EQ(rotator.rotation, (Platform::Vector3{}));
    Frames(60);
    // 60 frames make one second: 10 + 90 = 100. One step is 90 / 60 = 1.5.
    EXPECT_NEAR(object->transform().localRotation(), 100, 1e-3);
    EXPECT_NEAR(rotator.rotation.z, 1.5f, 1e-5);
    // Paused: no game time passes, nothing turns.
    Platform::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_NEAR(object->transform().localRotation(), 100, 1e-3);
    Platform::Time::SetTimeScale(1);
    rotator.speed = -30;
    Frames(30);
    // Half a second at -30 turns back 15 degrees, from 100 to 85.
    EXPECT_NEAR(object->transform().localRotation(), 85, 1e-3);
}
