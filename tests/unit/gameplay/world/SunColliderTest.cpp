/*
 * Moves the sun through a small physics world and checks what happens to the things it touches.
 * The fixture places it at x -3 with a speed of 6 units a second to the right. The tests put
 * objects in its path where they need them, call Activate, step some frames, then read the sun's
 * position, its animation and the kills gathered by an EventLog. Reset moves the sun to x -10 and
 * leaves it inactive, so Activate has to follow before it travels again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ObstaclesTestSupport.h"
#include "gameplay/world/CreatureDying.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/SunCollider.h"
#include "platform/render/Skeleton.h"

using namespace ObstacleTesting;
using Product::Gameplay::CreatureDying;
using Product::Gameplay::LevelEnd;
using Product::Gameplay::SunCollider;

namespace {

// The sun: a kinematic body with a trigger circle and a skeleton, on the sun layer.
class SunColliderTest : public ObstaclesTest {
protected:
    // The object stays inactive until the body, circle, skeleton and velocity are in place, so the
    // components find a finished sun when it is activated.
    SunColliderTest() {
        Platform::GameObject* object = Inactive("Sun", {-3, 1, 0});
        object->SetLayer(15);
        body = &object->AddComponent<Platform::Rigidbody2D>();
        body->SetIsKinematic(true);
        auto& circle = object->AddComponent<Platform::CircleCollider2D>();
        circle.SetRadius(1);
        circle.SetIsTrigger(true);
        object->AddComponent<Platform::SkeletonAnimation>().SetSkeletonData(ObstacleTesting::TestSkeleton());
        object->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
        sun = &object->AddComponent<SunCollider>();
        sun->velocity = {6, 0};
        object->SetActive(true);
    }
    // Gives an empty string while the skeleton has no skin, so a missing skin fails a comparison
    // instead of crashing the test.
    std::string Skin() const {
        const Platform::Skeleton* skeleton =
            sun->animationPlayer->FindSkeletonAnimation()->skeleton();
        return skeleton->skin() != nullptr ? skeleton->skin()->name : "";
    }

    Platform::Rigidbody2D* body = nullptr;
    SunCollider* sun = nullptr;
};

}  // namespace

TEST_F(SunColliderTest, AfterAResetItWaitsInactiveAtMinusTenInTheLevelsSkinUntilReleased) {
    state->CurrentLevel = 2;
    body->SetVelocity({6, 0});
    sun->Reset();
    EXPECT_FALSE(sun->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(sun->transform().position().x, -10);
    EXPECT_FLOAT_EQ(sun->transform().position().y, 1);
    EXPECT_EQ(Skin(), "jungle1");
    EXPECT_EQ(sun->animationPlayer->GetCurrentAnimation(0), "Awake");
    Frames(30);
    EXPECT_FLOAT_EQ(sun->transform().position().x, -10);

    sun->Activate();
    EXPECT_TRUE(sun->gameObject().activeSelf());
    Frames(30);
    // 30 frames are half a second, so the sun covers 6 * 0.5 = 3 units and ends near x -7. One
    // frame moves it 0.1, so the tolerance is half a step.
    EXPECT_NEAR(sun->transform().position().x, -10 + 6 * 0.5f, 0.05f);
}

TEST_F(SunColliderTest, ItDestroysEveryObstacleItPassesAndStopsAtTheLevelEnd) {
    EventLog log;
    table->obstacles[0].body.gravityScale = 0;
    Obstacle* box = Spawn<Obstacle>(game->obstaclesPool, {2, 1}, ObstacleType::Box);
    Sunstone* gem = Spawn<Sunstone>(game->sunstonesPool, {4, 1}, ObstacleType::Sunstone);
    Creature* creature = Spawn<Creature>(game->creaturesPool, {6, 0.5f}, ObstacleType::Creature);
    creature->body->SetGravityScale(0);
    creature->FALLING_FORCE = {0, 0};  // it hangs in the air where it was placed
    Obstacle* far = Spawn<Obstacle>(game->obstaclesPool, {30, 1}, ObstacleType::Box);
    sun->Activate();
    Frames(90);  // the sun's trigger reaches x 6 after about a second and a half

    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(gem->destroyed);
    EXPECT_EQ(gem->animationPlayer->GetCurrent(0), "Die");
    EXPECT_EQ(creature->state, &CreatureDying::state);
    EXPECT_EQ(creature->dyingAnimation, "SunDie");
    // The kills are logged in the order the sun meets them: x 2, then 4, then 6.
    EXPECT_EQ(log.sunKills, (std::vector<ObstacleType>{ObstacleType::Box, ObstacleType::Sunstone,
                                                       ObstacleType::Creature}));
    EXPECT_TRUE(log.collected.empty());

    // The temple is reached: the sun stops where it is.
    LevelEnd::OnVictoryTriggered.Raise();
    EXPECT_EQ(sun->animationPlayer->GetCurrentAnimation(0), "Die");
    const float stoppedAt = sun->transform().position().x;
    Frames(60);
    // Another second of travel would add 6 units and still not reach the box at x 30, so this
    // check, not the untouched far box, proves the stop.
    EXPECT_NEAR(sun->transform().position().x, stoppedAt, 1e-4f);
    EXPECT_TRUE(far->gameObject().activeSelf());
    EXPECT_EQ(log.sunKills.size(), 3u);
}

TEST_F(SunColliderTest, ObjectsThatAreNeitherObstaclesNorThePlayerPassUnharmed) {
    EventLog log;
    Platform::GameObject* rock = Thing("Rock", {1, 1, 0});
    rock->AddComponent<Platform::BoxCollider2D>().SetSize({0.5f, 0.5f});
    sun->Activate();
    Frames(60);
    EXPECT_TRUE(rock->activeSelf());
    EXPECT_TRUE(log.sunKills.empty());
}
