/*
 * Checks that a setter gives its body the configured velocity each time it is enabled, through the
 * object or the component, and not in between.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/BodyVelocitySetter.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using Zelkor::Gameplay::BodyVelocitySetter;

namespace {

class BodyVelocitySetterTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(BodyVelocitySetterTest, GivesTheBodyItsVelocityWheneverEnabled) {
    // Inactive, so the velocity is already set when the first enabling reads it.
    Platform::GameObject* object = Inactive("Bullet");
    auto& body = object->AddComponent<Platform::Rigidbody2D>();
    // Without this, gravity would change the zero velocity during the frame below.
    body.SetGravityScale(0);
    object->AddComponent<Platform::CircleCollider2D>();
    auto& setter = object->AddComponent<BodyVelocitySetter>();
    setter.velocity = {12, -1};
    object->SetActive(true);
    EXPECT_EQ(body.velocity(), (Platform::Vector2{12, -1}));

    // Stopping the body and running a frame shows that the setter does not push again while it
    // stays enabled.
    body.SetVelocity({0, 0});
    Frames(1);
    EXPECT_EQ(body.velocity(), (Platform::Vector2{0, 0}));
    // Taken from a pool again: enabled again.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(body.velocity(), (Platform::Vector2{12, -1}));
    body.SetVelocity({0, 0});
    // Switching only the component counts as enabling too.
    setter.SetEnabled(false);
    setter.SetEnabled(true);
    EXPECT_EQ(body.velocity(), (Platform::Vector2{12, -1}));
}

TEST_F(BodyVelocitySetterTest, WithoutABodyEnablingDoesNothing) {
    auto& setter = Thing("Bare")->AddComponent<BodyVelocitySetter>();
    setter.SetEnabled(false);
    setter.SetEnabled(true);
    EXPECT_TRUE(setter.isActiveAndEnabled());
}
