/*
 * Checks the config structs that carry settings to and from physics components. Configure writes a
 * config to a body or collider, and the constructor taking a component captures its present
 * settings. The tests apply a config, read the component back, capture it, then apply a second
 * config to see what is changed and what is left alone.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/BoxColliderConfig.h"
#include "gameplay/world/CircleColliderConfig.h"
#include "gameplay/world/PolygonColliderConfig.h"
#include "gameplay/world/RigidBodyConfig.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace Product::Gameplay;
using Platform::RigidbodyConstraints2D;

TEST(RigidBodyConfig, ItSetsTheBodyAndOnlyTheFreezeRotationConstraint) {
    // Objects need a running scene; this test has no fixture to supply one, so the runtime comes
    // first.
    Platform::Runtime runtime;
    auto& body = Platform::GameObject::Create("Body")->AddComponent<Platform::Rigidbody2D>();
    // Set beforehand to show that Configure changes the rotation flag alone and does not overwrite
    // the whole constraint set.
    body.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    RigidBodyConfig config;
    config.mass = 3;
    config.linearDrag = 0.5f;
    config.angularDrag = 0.7f;
    config.gravityScale = 0.25f;
    config.fixedAngle = true;
    config.isKinematic = true;
    config.Configure(body);
    EXPECT_FLOAT_EQ(body.mass(), 3);
    EXPECT_FLOAT_EQ(body.drag(), 0.5f);
    EXPECT_FLOAT_EQ(body.angularDrag(), 0.7f);
    EXPECT_FLOAT_EQ(body.gravityScale(), 0.25f);
    EXPECT_TRUE(body.freezeRotation());
    // Both flags are now set: the rotation freeze was added to the position freeze.
    EXPECT_TRUE(HasFlag(body.constraints(), RigidbodyConstraints2D::FreezePositionX));
    EXPECT_TRUE(body.isKinematic());

    // Captured back, and cleared again.
    const RigidBodyConfig captured(body);
    EXPECT_FLOAT_EQ(captured.mass, 3);
    EXPECT_TRUE(captured.fixedAngle);
    EXPECT_TRUE(captured.isKinematic);
    config.fixedAngle = false;
    config.isKinematic = false;
    config.Configure(body);
    EXPECT_FALSE(body.freezeRotation());
    // Clearing fixedAngle removes just its own flag, so the X freeze outlasts both calls.
    EXPECT_TRUE(HasFlag(body.constraints(), RigidbodyConstraints2D::FreezePositionX));
    EXPECT_FALSE(body.isKinematic());
}

TEST(ColliderConfigs, AnActiveSetUpShapesAndEnablesTheColliderAnInactiveOneDisablesIt) {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("Shapes");
    auto& box = object->AddComponent<Platform::BoxCollider2D>();
    auto& circle = object->AddComponent<Platform::CircleCollider2D>();
    auto& polygon = object->AddComponent<Platform::PolygonCollider2D>();
    // The second number is friction and the third bounciness, which is why 0.9 is expected of the
    // box below.
    Platform::PhysicsMaterial2D bouncy{"bouncy", 0.1f, 0.9f};

    BoxColliderConfig boxConfig;
    boxConfig.isActive = true;
    boxConfig.isTrigger = true;
    boxConfig.offset = {0.5f, 0};
    boxConfig.size = {2, 0.2f};
    boxConfig.material = bouncy;
    boxConfig.Configure(box);
    EXPECT_TRUE(box.enabled());
    EXPECT_TRUE(box.isTrigger());
    EXPECT_FLOAT_EQ(box.offset().x, 0.5f);
    EXPECT_FLOAT_EQ(box.size().x, 2);
    EXPECT_FLOAT_EQ(box.bounciness(), 0.9f);

    CircleColliderConfig circleConfig;
    circleConfig.isActive = true;
    circleConfig.radius = 0.3f;
    circleConfig.Configure(circle);
    EXPECT_TRUE(circle.enabled());
    // The config's isTrigger was not set, so this also pins its default of false.
    EXPECT_FALSE(circle.isTrigger());
    EXPECT_FLOAT_EQ(circle.radius(), 0.3f);

    PolygonColliderConfig polygonConfig;
    polygonConfig.isActive = true;
    // Three corners make the smallest valid polygon, and the capture must return all three.
    polygonConfig.points = {{0, 0}, {1, 0}, {0, 1}};
    polygonConfig.Configure(polygon);
    EXPECT_EQ(polygon.points().size(), 3u);
    const PolygonColliderConfig capturedPolygon(polygon);
    EXPECT_TRUE(capturedPolygon.isActive);
    EXPECT_EQ(capturedPolygon.points.size(), 3u);

    // Inactive: disabled, its shape left alone.
    BoxColliderConfig off;
    off.size = {5, 5};
    off.Configure(box);
    EXPECT_FALSE(box.enabled());
    EXPECT_FLOAT_EQ(box.size().x, 2);
    const BoxColliderConfig capturedBox(box);
    // isActive is captured from the collider's enabled state, while the trigger flag set earlier
    // is still there.
    EXPECT_FALSE(capturedBox.isActive);
    EXPECT_TRUE(capturedBox.isTrigger);
    const CircleColliderConfig capturedCircle(circle);
    EXPECT_TRUE(capturedCircle.isActive);
    EXPECT_FLOAT_EQ(capturedCircle.radius, 0.3f);
}
