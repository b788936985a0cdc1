/*
 * Covers obstacles borrowed from the pool, which add a body, colliders, a picture and breakdown
 * effects to the base behaviour. Borrowing passes the parameters to activation, which takes the
 * settings of the type and the look of the current level. Death starts the effects and puts the
 * obstacle back in its pool, so tests inspect the object after it has become inactive.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "ObstaclesTestSupport.h"
#include "gameplay/world/EffectConfig.h"

using namespace ObstacleTesting;

namespace {

class ObstacleTest : public ObstaclesTest {
protected:
    // The fourth parameter, the angle, is optional; the wheel below is borrowed without it.
    Obstacle* Box(Platform::Vector2 at = {3, 2}, float angle = 0) {
        return game->obstaclesPool->Borrow<Obstacle>({at, 1.0f, ObstacleType::Box, angle});
    }
    std::vector<std::vector<std::any>> Effects(int pool) {
        return Activations(game->breakdownEffectPools->Pool(pool));
    }
};

}  // namespace

TEST_F(ObstacleTest, ActivationSetsUpTheBodyCollidersPictureAndAngleOfItsType) {
    Obstacle::Config& settings = table->obstacles[0];
    // The table is changed before borrowing, because activation is when the settings reach the
    // body and the picture.
    settings.body.mass = 3;
    settings.body.isKinematic = true;
    settings.sortingLayer = "Default";
    settings.orderInLayer = 7;
    Obstacle* box = Box({3, 2}, 30);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->transform().localRotation(), 30);
    EXPECT_FLOAT_EQ(box->body->mass(), 3);
    EXPECT_TRUE(box->body->isKinematic());
    EXPECT_TRUE(box->boxCollider->enabled());
    EXPECT_FLOAT_EQ(box->boxCollider->size().x, 0.8f);
    EXPECT_FALSE(box->circleCollider->enabled());
    EXPECT_FALSE(box->polygonCollider->enabled());
    EXPECT_EQ(box->spriteComponent->sortingOrder(), 7);
    // Level 1 shows the first look.
    EXPECT_EQ(box->spriteComponent->sprite(), settings.graphics[0].image);

    // The same object as a wheel: the box is off, the circle on.
    box->gameObject().SetActive(false);
    Obstacle* wheel =
        game->obstaclesPool->Borrow<Obstacle>({Platform::Vector2{}, 2.0f, ObstacleType::Wheel});
    EXPECT_FALSE(wheel->boxCollider->enabled());
    EXPECT_TRUE(wheel->circleCollider->enabled());
    // The missing angle must mean 0, or a reused object would keep the 30 degrees of its last use.
    EXPECT_FLOAT_EQ(wheel->transform().localRotation(), 0);
    EXPECT_FLOAT_EQ(wheel->transform().localScale().x, 2);
}

TEST_F(ObstacleTest, ALevelsLookOverridesItsOwnBreakdownMaterialsOnly) {
    Obstacle::Config& settings = table->obstacles[0];
    // Kept to compare with later, after a level's override has been applied.
    const auto ownMaterial = settings.breakdownEffects[0].material;
    Obstacle* first = Box();
    EXPECT_EQ(first->graphics, &settings.graphics[0]);
    EXPECT_EQ(first->breakdownEffects[0].material, ownMaterial);

    state->CurrentLevel = 2;
    Obstacle* second = Box();
    EXPECT_EQ(second->graphics, &settings.graphics[1]);
    EXPECT_EQ(second->spriteComponent->sprite(), settings.graphics[1].image);
    // Level 2 uses the look at index 1. Its override replaces the material in the obstacle's own
    // effect list, so the shared table must not change with it.
    EXPECT_EQ(second->breakdownEffects[0].material, settings.graphics[1].breakdownOverrides[0]);

    // Back at level 1 the type's own material is shown again, and the table is untouched.
    state->CurrentLevel = 1;
    Obstacle* third = Box();
    EXPECT_EQ(third->breakdownEffects[0].material, ownMaterial);
    EXPECT_EQ(settings.breakdownEffects[0].material, ownMaterial);
}

TEST_F(ObstacleTest, DestroyedByHitsItBreaksDownIntoItsEffectsAndReturnsToItsPool) {
    EventLog log;
    Obstacle* box = Box({3, 2});
    box->body->SetVelocity({2, 0});
    box->OnHit(10, nullptr);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_TRUE(Effects(1).empty());
    // 30 - 10 - 25 = -5, so this second hit kills.
    box->OnHit(25, nullptr);
    EXPECT_TRUE(box->destroyed);
    EXPECT_FALSE(box->gameObject().activeSelf());
    // As a trigger it no longer blocks other bodies, and its speed is cleared so that it does not
    // carry over to the next use.
    EXPECT_TRUE(box->boxCollider->isTrigger());
    EXPECT_FLOAT_EQ(box->body->velocity().x, 0);
    EXPECT_EQ(log.hits.size(), 1u);
    EXPECT_EQ(log.kills, std::vector<ObstacleType>{ObstacleType::Box});

    auto effects = Effects(1);
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(effects[0].size(), 3u);
    const auto at = std::any_cast<Platform::Vector2>(effects[0][0]);
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 2);
    EXPECT_FLOAT_EQ(std::any_cast<float>(effects[0][1]), 0);
    // The effect gets a pointer into the obstacle's own list, where the level's overrides are
    // applied, rather than into the table.
    EXPECT_EQ(std::any_cast<const Product::Gameplay::EffectConfig*>(effects[0][2]),
              &box->breakdownEffects[0]);
    EXPECT_TRUE(Effects(0).empty());

    // Hits on the destroyed obstacle change nothing.
    box->OnHit(10, nullptr);
    // The destroyed flag guards this path as well: no sun event and no second set of effects.
    box->OnKilledFromSun();
    EXPECT_EQ(log.kills.size(), 1u);
    EXPECT_TRUE(log.sunKills.empty());
    EXPECT_EQ(Effects(1).size(), 1u);

    // The next activation is solid again.
    Obstacle* again = Box();
    EXPECT_FALSE(again->destroyed);
    EXPECT_FALSE(again->boxCollider->isTrigger());
}

TEST_F(ObstacleTest, TheSunBreaksItOnceEvenWhenTouchedTwice) {
    EventLog log;
    Obstacle* box = Box();
    box->OnKilledFromSun();
    box->OnKilledFromSun();
    EXPECT_EQ(log.sunKills, std::vector<ObstacleType>{ObstacleType::Box});
    // A death by the sun is reported by its own event only, so listeners to the kill event do not
    // hear of it.
    EXPECT_TRUE(log.kills.empty());
    EXPECT_EQ(Effects(1).size(), 1u);
    EXPECT_FALSE(box->gameObject().activeSelf());
}

TEST_F(ObstacleTest, ObstaclesOfAKindWithoutObstacleSettingsAreRefused) {
    // Taken from the pool without activation, so that Activate can be called with a type of
    // another kind.
    Platform::GameObject* object = game->obstaclesPool->BorrowGameObject();
    object->SetActive(true);
    // Sunstone has settings, but not those of an obstacle, so the failure is a cast error and not
    // a missing key.
    EXPECT_THROW(object->GetComponent<Obstacle>()->Activate(
                     std::vector<std::any>{Platform::Vector2{}, 1.0f, ObstacleType::Sunstone}),
                 Platform::InvalidCastException);
}
