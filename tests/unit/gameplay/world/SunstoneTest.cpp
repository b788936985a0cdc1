/*
 * Follows a single pooled sunstone through the ways it can end: collected, shot, or destroyed by
 * the sun. Gem borrows it, the test calls the gem's event methods directly instead of arranging
 * collisions, and an EventLog shows which events were raised. The first ending wins: later calls
 * must neither pay nor log a kill again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ObstaclesTestSupport.h"
#include "platform/render/Skeleton.h"

using namespace ObstacleTesting;

namespace {

class SunstoneTest : public ObstaclesTest {
protected:
    // The borrow parameters are position, scale, type and angle, in that order.
    Sunstone* Gem(ObstacleType type = ObstacleType::Sunstone) {
        return game->sunstonesPool->Borrow<Sunstone>({Platform::Vector2{2, 1}, 1.0f, type, 0.0f});
    }
    static std::string Skin(Sunstone& gem) {
        const Platform::Skeleton* skeleton =
            gem.animationPlayer->FindSkeletonAnimation()->skeleton();
        return skeleton->skin() != nullptr ? skeleton->skin()->name : "";
    }
};

}  // namespace

TEST_F(SunstoneTest, CollectedItPaysItsValueOnceAndLeavesWhenTakenEnds) {
    EventLog log;
    Sunstone* gem = Gem();
    Frames(1);
    EXPECT_EQ(gem->animationPlayer->GetCurrent(0), "Stand");
    EXPECT_EQ(Skin(*gem), "Diamond");
    EXPECT_EQ(gem->value, 1);

    gem->OnCollected();
    // The second call comes in the same frame, so the destroyed state has to block it at once, not
    // when the animation ends.
    gem->OnCollected();
    EXPECT_EQ(log.collected, std::vector<int>{1});
    EXPECT_TRUE(gem->destroyed);
    EXPECT_EQ(gem->gameObject().layer(), gem->destroyedLayerNumber);
    EXPECT_EQ(gem->animationPlayer->GetCurrent(0), "Taken");
    EXPECT_GT(gem->body->velocity().y, 0);  // the collected impulse

    // 20 frames are a third of a second, so "Taken" is still playing and the gem is still active.
    // The next 20 bring it to two thirds, past the half second.
    Frames(20);
    gem->OnCollected();
    EXPECT_EQ(log.collected.size(), 1u);
    EXPECT_TRUE(gem->gameObject().activeSelf());
    Frames(20);  // "Taken" lasts half a second
    EXPECT_FALSE(gem->gameObject().activeSelf());
    EXPECT_EQ(log.collected.size(), 1u);
}

TEST_F(SunstoneTest, ABigSunstoneShowsItsSkinAndPaysItsOwnValue) {
    EventLog log;
    Sunstone* big = Gem(ObstacleType::BigSunstone);
    EXPECT_EQ(Skin(*big), "BigDiamond");
    EXPECT_FLOAT_EQ(big->GetComponent<Platform::BoxCollider2D>()->size().x, 0.4f);
    big->OnCollected();
    EXPECT_EQ(log.collected, std::vector<int>{5});

    // The pooled object becomes a plain one again.
    big->gameObject().SetActive(false);
    // With the big gem inactive the pool hands out the same object, which shows that skin, value
    // and destroyed state are all set anew on each borrow.
    Sunstone* plain = Gem();
    EXPECT_EQ(plain, big);
    EXPECT_EQ(Skin(*plain), "Diamond");
    EXPECT_FALSE(plain->destroyed);
    plain->OnCollected();
    EXPECT_EQ(log.collected, (std::vector<int>{5, 1}));
}

TEST_F(SunstoneTest, AShotSunstoneDiesWithoutPayingAndCannotBeCollected) {
    EventLog log;
    Sunstone* gem = Gem();
    // A hit of 4 leaves the gem standing; 6 more, 10 in total, kill it.
    gem->OnHit(4, nullptr);
    EXPECT_EQ(log.hits, std::vector<ObstacleType>{ObstacleType::Sunstone});
    EXPECT_EQ(gem->animationPlayer->GetCurrent(0), "Stand");
    gem->OnHit(6, nullptr);
    EXPECT_EQ(log.kills, std::vector<ObstacleType>{ObstacleType::Sunstone});
    EXPECT_EQ(gem->animationPlayer->GetCurrent(0), "Die");
    gem->OnCollected();
    gem->OnHit(10, nullptr);
    EXPECT_TRUE(log.collected.empty());
    EXPECT_EQ(log.kills.size(), 1u);
    // "Die" does not return it: the reset or the zone behind the camera does.
    Frames(40);
    // Two thirds of a second after the kill the gem is still active, unlike a collected one, which
    // is gone by then.
    EXPECT_TRUE(gem->gameObject().activeSelf());
}

TEST_F(SunstoneTest, TheSunDestroysItOnceWithoutPaying) {
    EventLog log;
    Sunstone* gem = Gem();
    gem->OnKilledFromSun();
    gem->OnKilledFromSun();
    gem->OnCollected();
    EXPECT_EQ(log.sunKills, std::vector<ObstacleType>{ObstacleType::Sunstone});
    EXPECT_TRUE(log.collected.empty());
    EXPECT_EQ(gem->animationPlayer->GetCurrent(0), "Die");
}
