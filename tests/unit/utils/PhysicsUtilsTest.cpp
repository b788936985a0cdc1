/*
 * Checks that PhysicsUtils::ToNumber turns a bit mask into the index of its highest set bit, and
 * that AddExplosionForce pushes a body away from a centre. The explosion test runs no frame
 * between the push and reading the velocity.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Runtime.h"
#include "utils/PhysicsUtils.h"

using Zelkor::Utils::PhysicsUtils;

TEST(PhysicsUtils, ToNumberIsTheHighestSetBit) {
    struct Case {
        std::uint32_t mask;
        int number;
    };
    // Masks 0 and 1 both give 0, so the result alone cannot tell an empty mask from bit 0.
    const std::vector<Case> cases = {
        {0, 0},
        {1, 0},
        {2, 1},
        {1u << 8, 8},
        {(1u << 8) | 1u, 8},
        {3, 1},
        {1u << 31, 31},
        {0xFFFFFFFFu, 31},
    };
    for (const Case& c : cases) EXPECT_EQ(PhysicsUtils::ToNumber(c.mask), c.number) << c.mask;
}

TEST(PhysicsUtils, ExplosionPushesAwayWithAnImpulseFallingWithTheDistance) {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("crate");
    // The offset (3, 4) puts the body at distance 5 in direction (0.6, 0.8).
    object->transform().SetLocalPosition({3, 4, 0});
    auto& body = object->AddComponent<Platform::Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetMass(2);
    const float magnitude = PhysicsUtils::AddExplosionForce(body, 5, {0, 0}, 10);
    // The force falls with the square of the distance over the radius: 1 - 25 / 100 = 0.75, times
    // 5. With mass 2 the velocity becomes (1.125, 1.5).
    EXPECT_FLOAT_EQ(magnitude, (1 - 25.0f / 100) * 5);  // 3.75
    // An impulse changes the velocity at once: magnitude x direction / mass.
    EXPECT_NEAR(body.velocity().x, 3.75f * 0.6f / 2, 1e-5);
    EXPECT_NEAR(body.velocity().y, 3.75f * 0.8f / 2, 1e-5);

    // On the centre there is no direction: nothing moves, the full force is returned.
    Platform::GameObject* centre = Platform::GameObject::Create("centre");
    auto& still = centre->AddComponent<Platform::Rigidbody2D>();
    still.SetGravityScale(0);
    EXPECT_FLOAT_EQ(PhysicsUtils::AddExplosionForce(still, 5, {0, 0}, 10), 5);
    EXPECT_EQ(still.velocity().x, 0);
    EXPECT_EQ(still.velocity().y, 0);
}
