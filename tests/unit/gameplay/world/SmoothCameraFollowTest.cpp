#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestSupport.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "platform/physics/Rigidbody2D.h"

using Platform::Vector3;
using Zelkor::Gameplay::SmoothCameraFollow;

namespace {

class SmoothCameraFollowTest : public WorldTesting::WorldTest {
protected:
    // A camera at (0, 0, -10) following `followed`, created after its fields are set.
    SmoothCameraFollow& Camera(Platform::Transform* followed, Vector3 offset = {}) {
        Platform::GameObject* object = Inactive("Camera", {0, 0, -10});
        auto& camera = object->AddComponent<SmoothCameraFollow>();
        camera.target = followed;
        camera.offset = offset;
        object->SetActive(true);
        return camera;
    }
    // A target with a body that does not fall.
    Platform::Rigidbody2D& Body(Platform::GameObject* object) {
        auto& body = object->AddComponent<Platform::Rigidbody2D>();
        body.SetGravityScale(0);
        return body;
    }
    static Vector3 Position(const SmoothCameraFollow& camera) {
        return camera.transform().position();
    }
};

}  // namespace

TEST_F(SmoothCameraFollowTest, WhenCreatedItTakesItsDepthAndItsTarget) {
    Platform::GameObject* runner = Thing("Runner", {3, 2, 0});
    Platform::Rigidbody2D& body = Body(runner);
    SmoothCameraFollow& camera = Camera(&runner->transform(), {1, 1.5f, 0});
    EXPECT_EQ(camera.offset.z, -10);
    EXPECT_EQ(camera.body, &body);
    EXPECT_FLOAT_EQ(camera.targetY, 3.5f);
    EXPECT_FLOAT_EQ(camera.snapLooseness, 0.15f);

    // Another target: its body (none here) and its height.
    Platform::GameObject* sky = Thing("Sky", {0, 8, 0});
    camera.SetTarget(&sky->transform());
    EXPECT_EQ(camera.target, &sky->transform());
    EXPECT_EQ(camera.body, nullptr);
    EXPECT_FLOAT_EQ(camera.targetY, 9.5f);
}

TEST_F(SmoothCameraFollowTest, EachPhysicsStepEasesTowardsTheTargetCriticallyDamped) {
    Platform::GameObject* runner = Thing("Runner", {10, 0, 0});
    SmoothCameraFollow& camera = Camera(&runner->transform());
    // Worked out by hand from the ease with a smoothing time of 0.15 s and steps of 1/60 s.
    camera.FixedUpdate();
    EXPECT_NEAR(Position(camera).x, 0.2105124f, 1e-4);
    EXPECT_NEAR(camera.velocity.x, 23.732091f, 1e-3);
    camera.FixedUpdate();
    EXPECT_NEAR(Position(camera).x, 0.7334002f, 1e-4);
    EXPECT_NEAR(camera.velocity.x, 38.01682f, 1e-3);
    EXPECT_EQ(Position(camera).y, 0);
    EXPECT_EQ(Position(camera).z, -10);  // the target's z plus the camera's own

    // Over a second of frames it settles on the target without passing it.
    float last = Position(camera).x;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        EXPECT_GE(Position(camera).x, last);
        EXPECT_LE(Position(camera).x, 10);
        last = Position(camera).x;
    }
    EXPECT_NEAR(Position(camera).x, 10, 1e-3);
}

TEST_F(SmoothCameraFollowTest, AStepThatWouldPassTheGoalStopsOnIt) {
    Platform::GameObject* runner = Thing("Runner", {1, 0, 0});
    SmoothCameraFollow& camera = Camera(&runner->transform());
    camera.velocity = {1000, 0, 0};
    camera.FixedUpdate();
    EXPECT_EQ(Position(camera).x, 1);
    EXPECT_EQ(camera.velocity.x, 0);
    EXPECT_EQ(camera.velocity.y, 0);
}

TEST_F(SmoothCameraFollowTest, ABodysVelocityLooksAheadWithTheFactorOfItsDirection) {
    struct Row {
        Platform::Vector2 velocity;
        Vector3 expected;  // desired position: (4, 2) + offset (0, 1) + look-ahead
    };
    const Row rows[] = {
        {{2, 3}, {5, 3.75f, -10}},   // rising: the y factor
        {{2, -3}, {5, 0.75f, -10}},  // falling: the z factor
        {{-4, 0}, {2, 3, -10}},      // zero vertical speed counts as falling (factor z x 0)
    };
    for (const Row& row : rows) {
        Platform::GameObject* runner = Thing("Runner", {4, 2, 0});
        Body(runner).SetVelocity(row.velocity);
        SmoothCameraFollow& camera = Camera(&runner->transform(), {0, 1, 0});
        camera.rigidBodyVelocityFactor = {0.5f, 0.25f, 0.75f};
        camera.snapLooseness = 0;  // as short as the ease allows: the camera lands on the goal
        camera.FixedUpdate();
        EXPECT_NEAR(Position(camera).x, row.expected.x, 1e-3);
        EXPECT_NEAR(Position(camera).y, row.expected.y, 1e-3);
        EXPECT_EQ(Position(camera).z, -10);
    }
}

TEST_F(SmoothCameraFollowTest, YDampingHoldsTheHeightTowardsTheStartingHeightOfABody) {
    Platform::GameObject* runner = Thing("Runner", {0, 2, 0});
    Body(runner);
    SmoothCameraFollow& camera = Camera(&runner->transform(), {0, 1, 0});
    camera.yDamping = 0.25f;
    camera.snapLooseness = 0;
    runner->transform().SetPosition({0, 10, 0});
    camera.FixedUpdate();
    // 11 x 0.75 + 0.25 x 3
    EXPECT_NEAR(Position(camera).y, 9, 1e-3);
}

TEST_F(SmoothCameraFollowTest, ATargetWithoutABodyGetsNoLookAheadOrDamping) {
    Platform::GameObject* runner = Thing("Runner", {0, 2, 0});
    SmoothCameraFollow& camera = Camera(&runner->transform(), {0, 1, 0});
    camera.rigidBodyVelocityFactor = {3, 3, 3};
    camera.yDamping = 0.5f;
    camera.snapLooseness = 0;
    runner->transform().SetPosition({6, 10, 0});
    camera.FixedUpdate();
    EXPECT_NEAR(Position(camera).x, 6, 1e-3);
    EXPECT_NEAR(Position(camera).y, 11, 1e-3);
    EXPECT_FALSE(std::isnan(camera.velocity.x));
}

TEST_F(SmoothCameraFollowTest, AMovingBodyIsFollowedOverFramesAndAnEmptyTargetStopsIt) {
    Platform::GameObject* runner = Thing("Runner", {0, 0, 0});
    Body(runner).SetVelocity({6, 0});
    SmoothCameraFollow& camera = Camera(&runner->transform(), {2, 0, 0});
    camera.rigidBodyVelocityFactor = {0.5f, 0, 0};
    Frames(120);
    // Two seconds in: the runner is at 12, the camera settles towards 12 + 2 + 3 (less the
    // lag a constant speed leaves behind a smoothing time).
    const float x = Position(camera).x;
    EXPECT_NEAR(runner->transform().position().x, 12, 0.05);
    EXPECT_GT(x, 15);
    EXPECT_LT(x, 17);

    camera.SetTarget(nullptr);
    Frames(30);
    EXPECT_EQ(Position(camera).x, x);
}
