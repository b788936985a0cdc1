/*
 * Tests how a ConstructConfig lays out its placeholders by taking objects from the run
 * controller's pools. Spawn adds an offset to each placeholder's place, picks the pool by obstacle
 * type, and may thin out sunstones or turn them big on the way. The tests read the result from the
 * active objects in the pools and return these between rounds, because the pools have a fixed
 * size. Chances are checked either by setting them to 0 or 1 or by counting over many rounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ObstaclesTestSupport.h"
#include "economy/GameShop.h"
#include "gameplay/world/ConstructConfig.h"
#include "gameplay/world/ObstaclesConstruct.h"

using namespace ObstacleTesting;
using Product::Gameplay::ConstructConfig;
using Product::Gameplay::ObstaclePlaceholder;

namespace {

class ConstructConfigTest : public ObstaclesTest {
protected:
    // The chance is a static of the shop, so a value left at 1 would carry over into later tests.
    ~ConstructConfigTest() override { Product::GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = 0; }

    // Builds a row of sunstones one unit apart at height 1. Passing false for canRemove makes the
    // number laid out predictable.
    static ConstructConfig Gems(int count, bool canRemove) {
        ConstructConfig construct;
        construct.name = "gems";
        construct.canRemoveSunstones = canRemove;
        for (int i = 0; i < count; ++i) {
            construct.obstacles.push_back(
                {ObstacleType::Sunstone, {static_cast<float>(i), 1}, 0, 0});
        }
        return construct;
    }
    // Collects the component T of the pool's active objects, in pool order. T has to be a
    // component that the objects of this pool carry, or the list would hold null pointers.
    template <class T>
    std::vector<T*> Active(Zelkor::Collections::GameObjectPool* pool) {
        std::vector<T*> active;
        for (Platform::GameObject* object : pool->pool) {
            if (object->activeSelf()) active.push_back(object->GetComponent<T>());
        }
        return active;
    }
};

}  // namespace

TEST_F(ConstructConfigTest, PlaceholdersGoToThePoolOfTheirKindAtTheirPlaceScaleAndAngle) {
    ConstructConfig construct;
    construct.obstacles = {{ObstacleType::Box, {1, 0.4f}, 45, 0},
                           {ObstacleType::Creature, {-1, 2}, 0, 1.5f},
                           {ObstacleType::Sunstone, {0, 1}, 10, 0}};
    construct.canRemoveSunstones = false;
    // The offset is added to every place: the box goes to x = 1 + 10 = 11 and y = 0.4 + 1 = 1.4,
    // the creature to x = -1 + 10 = 9.
    construct.Spawn({10, 1});

    auto boxes = Active<Obstacle>(game->obstaclesPool);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->type(), ObstacleType::Box);
    EXPECT_FLOAT_EQ(boxes[0]->transform().position().x, 11);
    EXPECT_FLOAT_EQ(boxes[0]->transform().position().y, 1.4f);
    EXPECT_FLOAT_EQ(boxes[0]->transform().localRotation(), 45);
    // Scale 0 is laid out at scale 1.
    EXPECT_FLOAT_EQ(boxes[0]->transform().localScale().x, 1);

    auto creatures = Active<Creature>(game->creaturesPool);
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_EQ(creatures[0]->type(), ObstacleType::Creature);
    EXPECT_FLOAT_EQ(creatures[0]->transform().position().x, 9);
    EXPECT_FLOAT_EQ(creatures[0]->transform().localScale().x, 1.5f);

    auto gems = Active<Sunstone>(game->sunstonesPool);
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_FLOAT_EQ(gems[0]->transform().localRotation(), 10);
}

TEST_F(ConstructConfigTest, SunstonesAreThinnedToAboutOneInFiveUnlessTheConstructKeepsThem) {
    ConstructConfig keep = Gems(5, false);
    // Repeated because a single round could come out complete by luck even if thinning took place.
    for (int round = 0; round < 3; ++round) {
        keep.Spawn({0, 0});
        EXPECT_EQ(ActiveCount(*game->sunstonesPool), 5);
        game->sunstonesPool->ReturnAll();
    }

    ConstructConfig thin = Gems(5, true);
    int laid = 0;
    const int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        thin.Spawn({0, 0});
        laid += ActiveCount(*game->sunstonesPool);
        // Frees the pool for the next round; otherwise it would fill up and the count would
        // include sunstones of earlier rounds.
        game->sunstonesPool->ReturnAll();
    }
    // 1000 sunstones at a chance of 0.2: about 200 (the bounds are 6 standard deviations).
    EXPECT_GT(laid, 124);
    // The variance is 1000 * 0.2 * 0.8 = 160, so one standard deviation is about 12.65 and six are
    // about 76, which gives 200 - 76 and 200 + 76.
    EXPECT_LT(laid, 276);

    // Other types are never thinned.
    ConstructConfig boxes;
    boxes.obstacles = {{ObstacleType::Box, {0, 0}, 0, 0}, {ObstacleType::Box, {2, 0}, 0, 0}};
    // This asks for 40 boxes in all. The first three rounds fill the pool of six, and the later
    // requests find no free object.
    for (int round = 0; round < 20; ++round) boxes.Spawn({0, 0});
    EXPECT_EQ(ActiveCount(*game->obstaclesPool), 6);  // the pool's size: every one was laid
}

TEST_F(ConstructConfigTest, DoubleCoinsTurnSunstonesBigForOneSpawnOnly) {
    ConstructConfig construct = Gems(3, false);
    // A chance of 1 takes the luck out: whether sunstones turn big now depends on the upgrade
    // alone.
    Product::GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = 1;

    // Without the upgrade the chance does not apply.
    construct.Spawn({0, 0});
    for (Sunstone* gem : Active<Sunstone>(game->sunstonesPool))
        EXPECT_EQ(gem->type(), ObstacleType::Sunstone);
    game->sunstonesPool->ReturnAll();

    state->DoubleCoins = true;
    construct.Spawn({0, 0});
    for (Sunstone* gem : Active<Sunstone>(game->sunstonesPool)) {
        EXPECT_EQ(gem->type(), ObstacleType::BigSunstone);
        EXPECT_EQ(gem->value, 5);
    }
    game->sunstonesPool->ReturnAll();
    // The construct itself still holds plain sunstones.
    for (const ObstaclePlaceholder& placeholder : construct.obstacles) {
        // The change of type must stay with the objects laid out. If Spawn wrote it into the
        // construct, later spawns would stay big even without the upgrade.
        EXPECT_EQ(placeholder.type, ObstacleType::Sunstone);
    }
    // The upgrade is still on here, so a chance of 0 has to be enough to keep the sunstones plain.
    Product::GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = 0;
    construct.Spawn({0, 0});
    for (Sunstone* gem : Active<Sunstone>(game->sunstonesPool))
        EXPECT_EQ(gem->type(), ObstacleType::Sunstone);
}

TEST_F(ConstructConfigTest, AFullPoolOrNoRunControllerLaysOutNothing) {
    ObstaclePlaceholder box{ObstacleType::Box, {0, 0}, 0, 0};
    // Takes all six objects of the obstacle pool, one per call, so that the next request has to be
    // refused.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(box.Spawn({0, 0}));
    EXPECT_FALSE(box.Spawn({0, 0}));
    GameImpl::instance = nullptr;
    // A sunstone is used because its pool is still unused in this test. The refusal therefore
    // comes from the missing run controller and not from a full pool.
    const ObstaclePlaceholder gem{ObstacleType::Sunstone, {0, 0}, 0, 0};
    EXPECT_FALSE(gem.Spawn({0, 0}));
}

TEST_F(ConstructConfigTest, TheSceneComponentHoldsOneConstructWithItsDefaults) {
    auto& holder = Thing("Authoring")->AddComponent<Product::Gameplay::ObstaclesConstruct>();
    EXPECT_TRUE(holder.config.canRemoveSunstones);
    EXPECT_EQ(holder.config.MinLevel(), 1);
    EXPECT_EQ(holder.config.MaxLevel(), 100);
    EXPECT_TRUE(holder.config.obstacles.empty());
}
