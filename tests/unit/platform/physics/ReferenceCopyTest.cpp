// The bare Box2D copy of a live world, which the benchmarks compare the platform against,
// must step the same bodies under the same rules.
#include <algorithm>
#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/physics/Box2DReferenceScene.h"

namespace {

using namespace PhysicsTesting;

std::vector<Vector2> Sorted(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return points;
}

TEST(ReferenceCopy, StepsTheSameBodiesUnderTheSameLayerRulesAsTheLiveWorld) {
    Runtime runtime;
    runtime.clock().SetFixedDeltaTime(kStep);
    const int ghostLayer = 12, groundLayer = 8;
    Physics::IgnoreLayerCollision(ghostLayer, groundLayer);

    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(groundLayer);
    ground->AddComponent<BoxCollider2D>().SetSize({40, 1});

    std::vector<Rigidbody2D*> bodies;
    auto box = [&](const char* name, Vector2 at, int layer) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
        bodies.push_back(&o->AddComponent<Rigidbody2D>());
        return o;
    };
    box("crate", {-3, 3}, 0);
    box("ghost", {3, 3}, ghostLayer);  // falls through the ground in both worlds
    // A car: a body on a motor-driven wheel.
    GameObject* car = box("car", {0, 1.5f}, 0);
    GameObject* wheel = GameObject::Create("wheel");
    wheel->transform().SetPosition({0, 1.0f});
    wheel->AddComponent<CircleCollider2D>().SetRadius(0.3f);
    bodies.push_back(&wheel->AddComponent<Rigidbody2D>());
    auto& joint = car->AddComponent<WheelJoint2D>();
    joint.SetConnectedBody(bodies.back());
    joint.SetMotor({-8, 400});
    joint.SetUseMotor(true);

    runtime.Frame(kStep);
    Box2DReferenceScene copy(runtime.GetService<PhysicsWorld>());
    EXPECT_EQ(copy.dynamicPositions().size(), 4u);
    for (int i = 0; i < 90; ++i) {
        runtime.Frame(kStep);
        copy.Step(static_cast<float>(kStep));
    }

    std::vector<Vector2> live;
    for (Rigidbody2D* b : bodies) live.push_back(b->position());
    std::vector<Vector2> bare = Sorted(copy.dynamicPositions());
    live = Sorted(live);
    ASSERT_EQ(live.size(), bare.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_NEAR(live[i].x, bare[i].x, 1e-3f) << i;
        EXPECT_NEAR(live[i].y, bare[i].y, 1e-3f) << i;
    }
    // The ghost fell through the ground, and the motor moved the car.
    EXPECT_LT(live.front().y, -1.0f);
    EXPECT_GT(std::abs(bodies[2]->position().x), 0.1f);
}

// Following the live world between steps keeps the copy stepping exactly its bodies while
// the game makes and removes them, resizes a collider, and drives a car on a wheel joint.
TEST(ReferenceCopy, FollowsTheBodiesTheLiveWorldMakesRemovesAndRebuilds) {
    Runtime runtime;
    runtime.clock().SetFixedDeltaTime(kStep);
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<BoxCollider2D>().SetSize({40, 1});
    std::vector<Rigidbody2D*> bodies;
    auto box = [&bodies](const char* name, Vector2 at) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
        bodies.push_back(&o->AddComponent<Rigidbody2D>());
        return o;
    };
    box("first", {-3, 3});
    GameObject* doomed = box("doomed", {3, 3});
    GameObject* car = box("car", {0, 1.5f});
    GameObject* wheel = GameObject::Create("wheel");
    wheel->transform().SetPosition({0, 1.0f});
    wheel->AddComponent<CircleCollider2D>().SetRadius(0.3f);
    auto& joint = car->AddComponent<WheelJoint2D>();
    bodies.push_back(&wheel->AddComponent<Rigidbody2D>());
    joint.SetConnectedBody(bodies.back());
    joint.SetMotor({-8, 400});
    joint.SetUseMotor(true);
    runtime.Frame(kStep);

    PhysicsWorld& world = runtime.GetService<PhysicsWorld>();
    Box2DReferenceScene copy(world);
    auto live = [&] {
        std::vector<Vector2> positions;
        for (const Rigidbody2D* b : bodies) positions.push_back(b->position());
        return Sorted(positions);
    };
    GameObject* grown = nullptr;
    for (int i = 0; i < 120; ++i) {
        if (i == 20) {
            std::erase(bodies, doomed->GetComponent<Rigidbody2D>());
            GameObject::DestroyImmediate(doomed);
        }
        if (i == 30) grown = box("late", {-6, 4});
        if (i == 60) grown->GetComponent<BoxCollider2D>()->SetSize({1.5f, 1.5f});
        if (i == 90) joint.SetMotor({8, 400});
        copy.Follow(world);
        ASSERT_EQ(copy.dynamicPositions().size(), bodies.size()) << i;
        runtime.Frame(kStep);
        copy.Step(static_cast<float>(kStep));
        std::vector<Vector2> expected = live();
        std::vector<Vector2> bare = Sorted(copy.dynamicPositions());
        ASSERT_EQ(expected.size(), bare.size()) << i;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ASSERT_NEAR(expected[k].x, bare[k].x, 1e-3f) << i << " " << k;
            ASSERT_NEAR(expected[k].y, bare[k].y, 1e-3f) << i << " " << k;
        }
    }
    // The late box was made, grew and rests on the ground on its larger side.
    EXPECT_NEAR(grown->transform().position().y, 0.5f + 0.75f, 0.05f);
    EXPECT_EQ(copy.dynamicPositions().size(), 4u);
}

}  // namespace
