/*
 * Tests that a CollisionRelayer passes the contacts of its own object on to a component elsewhere.
 * A recording listener sits on one object, while a trigger and a solid floor on two others relay
 * to it. A ball is moved through both, and the recorded calls are compared in order. A second test
 * lets a ball overlap a trigger whose relayer has no target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "gameplay/world/CollisionRelayer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

using Zelkor::Gameplay::CollisionRelayer;

namespace {

// Notes the contact callbacks it gets.
class Listener : public Platform::Component {
public:
    // The name recorded is that of the object that ran into the relaying one, so the ball appears
    // in the list and not the sensor or the floor.
    void OnCollisionEnter(const Platform::Collision& c) override {
        calls.push_back("CollisionEnter " + c.gameObject().name());
    }
    void OnCollisionExit(const Platform::Collision& c) override {
        calls.push_back("CollisionExit " + c.gameObject().name());
    }
    void OnTriggerEnter(Platform::Collider& other) override {
        calls.push_back("TriggerEnter " + other.gameObject().name());
    }
    void OnTriggerExit(Platform::Collider& other) override {
        calls.push_back("TriggerExit " + other.gameObject().name());
    }
    // Kept in order of arrival, so the test can check the sequence as well as the number of calls.
    std::vector<std::string> calls;
};

class CollisionRelayerTest : public WorldTesting::WorldTest {};

}  // namespace

TEST_F(CollisionRelayerTest, ForwardsContactsAndTriggersOfItsObjectToTheTarget) {
    // The handler sits apart from the colliders it cares about.
    auto& listener = Thing("Brain")->AddComponent<Listener>();
    Platform::GameObject* sensor = Thing("Sensor", {0, 0, 0});
    auto& trigger = sensor->AddComponent<Platform::BoxCollider2D>();
    trigger.SetSize({2, 2});
    trigger.SetIsTrigger(true);
    sensor->AddComponent<CollisionRelayer>().target = &listener;
    Platform::GameObject* floor = Thing("Floor", {5, -1, 0});
    floor->AddComponent<Platform::BoxCollider2D>().SetSize({4, 1});
    // Both relayers share one listener, which puts trigger and collision calls into a single list.
    floor->AddComponent<CollisionRelayer>().target = &listener;

    Platform::GameObject* ball = Thing("Ball", {0, 0, 0});
    // Without gravity the ball stays where the test puts it between the moves.
    ball->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
    ball->AddComponent<Platform::CircleCollider2D>().SetRadius(0.25f);
    Frames(1);
    ball->transform().SetPosition({20, 20, 0});  // out of the sensor
    Frames(1);
    // The floor is 1 high around y = -1, so its top is at -0.5. The ball's lowest point is -0.3 -
    // 0.25 = -0.55, an overlap of 0.05. At x = 5 it is also clear of the sensor, which ends at x =
    // 1.
    ball->transform().SetPosition({5, -0.3f, 0});  // onto the floor
    Frames(1);
    // Deactivating the ball ends the contact while it still touches the floor, and this must be
    // relayed as an exit too.
    ball->SetActive(false);
    Frames(1);
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"TriggerEnter Ball", "TriggerExit Ball",
                                        "CollisionEnter Ball", "CollisionExit Ball"}));
}

TEST_F(CollisionRelayerTest, WithoutATargetNothingIsForwarded) {
    Platform::GameObject* sensor = Thing("Sensor");
    auto& trigger = sensor->AddComponent<Platform::BoxCollider2D>();
    trigger.SetIsTrigger(true);
    auto& relayer = sensor->AddComponent<CollisionRelayer>();
    Platform::GameObject* ball = Thing("Ball");
    ball->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
    ball->AddComponent<Platform::CircleCollider2D>();
    // The ball and the sensor share the same default position, so the contact happens with a null
    // target and the frames have to run through regardless.
    Frames(2);
    EXPECT_EQ(relayer.target, nullptr);
    EXPECT_TRUE(sensor->activeSelf());
}
