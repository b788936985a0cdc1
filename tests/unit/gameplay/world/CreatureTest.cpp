/*
 * Tests the life of a creature: falling, then sitting on a box or running on the ground, then
 * dying and going back to its pool. A creature holds a pointer to its current state, and the state
 * objects are shared by all creatures, so the tests compare addresses. Animation track 0 shows the
 * body and track 1 the hands, and each is checked along with the state. Most tests drop a
 * creature, step frames until it reaches a state, then hit it or let the sun kill it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObstaclesTestSupport.h"
#include "gameplay/world/CreatureDying.h"
#include "gameplay/world/CreatureFalling.h"
#include "gameplay/world/CreatureRunning.h"
#include "gameplay/world/CreatureSitting.h"
#include "platform/render/Skeleton.h"

using namespace ObstacleTesting;
using Product::Gameplay::CreatureDying;
using Product::Gameplay::CreatureFalling;
using Product::Gameplay::CreatureRunning;
using Product::Gameplay::CreatureSitting;

namespace {

class CreatureTest : public ObstaclesTest {
protected:
    // The ground has to exist before a creature is dropped, since landing on it is what ends the
    // fall.
    CreatureTest() { Ground(); }

    Creature* Drop(Platform::Vector2 at, ObstacleType type = ObstacleType::Creature) {
        return Spawn<Creature>(game->creaturesPool, at, type);
    }
    // Steps until `done` holds (at most `limit` frames); false when it never did.
    template <class Done>
    bool FramesUntil(Done done, int limit = 300) {
        // The condition is tested before each step, so one that already holds costs no frame. At
        // 60 frames a second the default limit is five seconds.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static std::string Hands(Creature& creature) {
        return creature.animationPlayer->GetCurrentAnimation(1);
    }
    static std::string Body(Creature& creature) { return creature.animationPlayer->GetCurrent(0); }
};

}  // namespace

TEST_F(CreatureTest, ItFallsThenRunsInAPanicOnTheGroundUpToItsTopSpeed) {
    Creature* creature = Drop({0, 2});
    EXPECT_EQ(creature->state, &CreatureFalling::state);
    EXPECT_EQ(Body(*creature), "Fall");
    EXPECT_EQ(creature->gameObject().layer(), creature->activeLayerNumber);
    // A fatal check, because the rest of the test describes a running creature and means nothing
    // if it is still falling.
    ASSERT_TRUE(FramesUntil([&] { return creature->state == &CreatureRunning::state; }));
    EXPECT_EQ(Body(*creature), "Walk");
    Frames(120);
    EXPECT_EQ(creature->state, &CreatureRunning::state);
    EXPECT_EQ(Hands(*creature), "HandsPanic");
    EXPECT_GT(creature->transform().position().x, 1);
    // Capped before the step's running force acts.
    EXPECT_LE(creature->body->velocity().x, 3.0f + 6.0f / 60 + 1e-3f);
    // The top speed is 3 and one step can add 6 / 60 = 0.1 on top. This lower bound makes sure
    // that the creature has come near that speed, not just that it stays below it.
    EXPECT_GT(creature->body->velocity().x, 2.0f);
}

TEST_F(CreatureTest, ItSitsOnABoxAndFallsToTheGroundWhenTheBoxBreaksBeneathIt) {
    // A kinematic body is not moved by gravity or contacts, so the box stays put under the
    // creature until it is broken.
    table->obstacles[0].body.isKinematic = true;
    Obstacle* box = Spawn<Obstacle>(game->obstaclesPool, {0, 0.4f}, ObstacleType::Box);
    Creature* creature = Drop({0, 1.5f});
    ASSERT_TRUE(FramesUntil([&] { return creature->state == &CreatureSitting::state; }));
    EXPECT_EQ(Body(*creature), "Sit");
    Frames(5);
    EXPECT_EQ(Hands(*creature), "HandsSit");
    EXPECT_NEAR(creature->transform().position().x, 0, 0.1f);

    box->OnHit(100, nullptr);
    // The limit is short on purpose: losing its support has to make the creature fall within ten
    // frames.
    ASSERT_TRUE(FramesUntil([&] { return creature->state == &CreatureFalling::state; }, 10));
    ASSERT_TRUE(FramesUntil([&] { return creature->state == &CreatureRunning::state; }));
    // Being this low shows that it ran off on the ground and not at the height of the box.
    EXPECT_LT(creature->transform().position().y, 0.2f);
}

TEST_F(CreatureTest, AHitThatDoesNotKillPlaysTheHitHandsOnceThenThePanicAgain) {
    EventLog log;
    Creature* creature = Drop({0, 0.3f});
    ASSERT_TRUE(FramesUntil([&] { return Hands(*creature) == "HandsPanic"; }));
    // A creature starts with 20 hit points, so 5 of damage leaves it alive with 15.
    creature->OnHit(5, nullptr);
    EXPECT_TRUE(creature->isHit);
    EXPECT_EQ(log.hits, std::vector<ObstacleType>{ObstacleType::Creature});
    Frames(2);
    EXPECT_EQ(Hands(*creature), "HandsHit");
    // "HandsHit" lasts a quarter of a second.
    ASSERT_TRUE(FramesUntil([&] { return !creature->isHit; }, 30));
    Frames(2);
    EXPECT_EQ(Hands(*creature), "HandsPanic");
    EXPECT_EQ(creature->hp, 15);
}

TEST_F(CreatureTest, KilledByDamageItDiesShotPushedByItsImpulseAndReturnsWhenTheAnimationEnds) {
    EventLog log;
    Creature* creature = Drop({0, 0.3f});
    ASSERT_TRUE(FramesUntil([&] { return creature->state == &CreatureRunning::state; }));
    // Exactly its full 20 hit points. No frame is stepped before the checks that follow, so the
    // layer, the state, the animation and the impulse all have to change within this call.
    creature->OnHit(20, nullptr);
    EXPECT_EQ(log.kills, std::vector<ObstacleType>{ObstacleType::Creature});
    EXPECT_TRUE(creature->destroyed);
    EXPECT_EQ(creature->gameObject().layer(), creature->destroyedLayerNumber);
    EXPECT_EQ(creature->state, &CreatureDying::state);
    EXPECT_EQ(creature->dyingAnimation, "ShotDie");
    EXPECT_EQ(Body(*creature), "ShotDie");
    // The hands track is emptied so that no panic or hit gesture plays over the dying body.
    EXPECT_EQ(Hands(*creature), "");
    EXPECT_GT(creature->body->velocity().y, 3);  // only the dying impulse: velocity was zeroed
    // Hits on a dead creature change nothing.
    creature->OnHit(20, nullptr);
    creature->OnKilledFromSun();
    EXPECT_EQ(log.kills.size(), 1u);
    EXPECT_TRUE(log.sunKills.empty());
    // "ShotDie" lasts half a second, or 30 frames; the limit leaves ten to spare.
    ASSERT_TRUE(FramesUntil([&] { return !creature->gameObject().activeSelf(); }, 40));
}

TEST_F(CreatureTest, TheSunKillsWithoutDestroyingAndALaterBlastOnlyAddsTheImpulse) {
    EventLog log;
    Creature* creature = Drop({0, 0.3f});
    ASSERT_TRUE(FramesUntil([&] { return creature->state == &CreatureRunning::state; }));
    creature->OnKilledFromSun();
    EXPECT_EQ(log.sunKills, std::vector<ObstacleType>{ObstacleType::Creature});
    // The sun ends the creature's life without setting destroyed, and that leaves room for the
    // later blast to count.
    EXPECT_FALSE(creature->destroyed);
    EXPECT_EQ(Body(*creature), "SunDie");
    EXPECT_FLOAT_EQ(creature->body->velocity().x, 0);
    Frames(10);
    // Taken after ten frames, so that an animation restarted by the blast would show up as an
    // earlier time. No frame passes between this reading and the second one, hence the equal
    // values.
    const double timeIntoDying =
        creature->animationPlayer->FindSkeletonAnimation()->state().GetCurrent(0)->trackTime();

    creature->OnHit(100, nullptr);  // the blast kills it while it dies
    EXPECT_TRUE(creature->destroyed);
    EXPECT_EQ(creature->dyingAnimation, "SunDie");
    EXPECT_EQ(Body(*creature), "SunDie");
    EXPECT_FLOAT_EQ(
        creature->animationPlayer->FindSkeletonAnimation()->state().GetCurrent(0)->trackTime(),
        timeIntoDying);
    EXPECT_GT(creature->body->velocity().y, 3);
    // "SunDie" lasts one second and ten frames of it are gone, so about 50 remain. The blast must
    // not stretch or cut this.
    ASSERT_TRUE(FramesUntil([&] { return !creature->gameObject().activeSelf(); }, 70));
}

TEST_F(CreatureTest, CreaturesDyingDifferentlyAtOnceEachReturnAtTheEndOfTheirOwnAnimation) {
    Creature* burnt = Drop({-3, 0.3f});
    Creature* shot = Drop({3, 0.3f});
    ASSERT_TRUE(FramesUntil([&] {
        return burnt->state == &CreatureRunning::state && shot->state == &CreatureRunning::state;
    }));
    burnt->OnKilledFromSun();  // "SunDie": one second
    Frames(5);
    shot->OnHit(100, nullptr);  // "ShotDie": half a second, chosen later
    // The dying state is one object for both creatures, and its animation field holds the latest
    // choice while the first creature still plays "SunDie". The end of a creature's death
    // therefore has to be judged by its own animation and not by this field.
    EXPECT_EQ(CreatureDying::state.animation, "ShotDie");
    ASSERT_TRUE(FramesUntil([&] { return !shot->gameObject().activeSelf(); }, 40));
    // About 35 of the 60 frames of "SunDie" have passed at this point, so the burnt creature must
    // still be there.
    EXPECT_TRUE(burnt->gameObject().activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return !burnt->gameObject().activeSelf(); }, 40));
}

TEST_F(CreatureTest, ABigCreatureTakesItsOwnSettingsAndANewLifeStartsAfresh) {
    Creature* big = Drop({0, 0.3f}, ObstacleType::BigCreature);
    // Three times the hit points of a plain creature, which shows that the settings are chosen by
    // type.
    EXPECT_EQ(big->hp, 60);
    const Platform::Skeleton* skeleton = big->animationPlayer->FindSkeletonAnimation()->skeleton();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->skin(), nullptr);
    EXPECT_EQ(skeleton->skin()->name, "BigCreature");
    ASSERT_TRUE(FramesUntil([&] { return Hands(*big) == "HandsPanic"; }));

    // Returned mid-run (a reset) and laid out again: it falls and its hands start over.
    game->creaturesPool->ReturnAll();
    Creature* again = Drop({0, 0.3f});
    // The pool has to hand out the same object again, or the checks below would look at a fresh
    // one and show nothing about leftovers.
    ASSERT_EQ(again, big);
    EXPECT_EQ(again->state, &CreatureFalling::state);
    EXPECT_EQ(again->hp, 20);
    EXPECT_EQ(again->animationPlayer->FindSkeletonAnimation()->skeleton()->skin()->name,
              "Creature");
    // The panic of the previous life must be gone from the hands track before the creature has
    // landed.
    EXPECT_EQ(Hands(*again), "");
    ASSERT_TRUE(FramesUntil([&] { return again->animationPlayer->GetCurrent(1) == "HandsPanic"; }));
    EXPECT_EQ(again->state, &CreatureRunning::state);
}
