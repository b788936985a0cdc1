/*
 * Tests explosions in a running physics world. A test sets the hit points of an obstacle kind,
 * places obstacles from a pool, then borrows an explosion with a position and the address of a
 * config. Running frames lets the explosion's two circles, one for damage and one for push, meet
 * what lies around them. Obstacles record the hits and pushes they take, and most checks read that
 * record or the remaining hit points. The pools outlive a single case, so loops return what they
 * borrowed before the next case starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponsTestSupport.h"
#include "audio/AudioClipLibrary.h"
#include "gameplay/world/Explosion.h"
#include "gameplay/world/ExplosionConfig.h"
#include "gameplay/world/ParticleEffector.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

using Platform::Vector2;
using Product::Gameplay::Explosion;
using Product::Gameplay::ExplosionConfig;
using WeaponsTesting::ObstacleType;
using WeaponsTesting::TestObstacle;

namespace {

class ExplosionTest : public WeaponsTesting::WeaponsWorld {
protected:
    // Sets damage only: the push fields stay at 0, which keeps the push circle switched off. The
    // mask Everything still leaves out FixedLargePlank, so a test that wants it damaged has to add
    // it.
    static ExplosionConfig Blast(float damageRadius, int damagePoints) {
        ExplosionConfig config;
        config.damageRadius = damageRadius;
        config.damagePoints = damagePoints;
        config.canDamage = ObstacleType::Everything;
        return config;
    }
    // The pool gets the address of the config, not a copy. What the explosion does to it, such as
    // filling the conversion map, is therefore visible in the caller's object.
    Explosion* Explode(const ExplosionConfig& config, Vector2 at) {
        return game->explosionPool->Borrow<Explosion>({at, &config});
    }
};

TEST_F(ExplosionTest, AnExplosionTakesPartInItsStepsPlusOneEvenWithNone) {
    ObstacleKind(ObstacleType::None, 100);
    // The explosion is still active after steps + 1 frames and gone one frame later: 0 lasts for
    // one frame, 5 for six. Even with 0 it therefore gets one physics step in which to deal its
    // damage.
    for (int steps : {0, 1, 2, 5}) {
        SCOPED_TRACE(steps);
        TestObstacle* target = Place(game->obstaclesPool, ObstacleType::None, {0, 0});
        ExplosionConfig config = Blast(0.6f, 10);
        config.timeToLiveInFrames = steps;
        Explosion* explosion = Explode(config, {0, 0});
        EXPECT_EQ(explosion->timeToLive, steps);

        // The first physics step after it appeared already meets what lies inside.
        Frames(1);
        EXPECT_EQ(target->hitsTaken, std::vector<int>{10});
        Frames(steps);
        EXPECT_TRUE(explosion->gameObject().activeSelf());
        Frames(1);
        EXPECT_FALSE(explosion->gameObject().activeSelf());
        EXPECT_EQ(target->hitsTaken, std::vector<int>{10}) << "its damage is dealt once";
        // Clears the field, so the next explosion meets its own target and not the one left from
        // this round.
        game->obstaclesPool->ReturnAll();
    }
}

TEST_F(ExplosionTest, OnlyTheTypesInItsMaskAndTypeNoneAreDamaged) {
    struct Case {
        ObstacleType type;
        ObstacleType mask;
        bool damaged;
    };
    // Type None is damaged whatever the mask, even an empty one. Creature does not cover
    // BigCreature, and Everything covers FixedSmallBox but not FixedLargePlank, which has to be
    // added by name.
    const Case cases[] = {
        {ObstacleType::Creature, ObstacleType::Creature, true},
        {ObstacleType::None, ObstacleType::Creature, true},
        {ObstacleType::Box, ObstacleType::Creature, false},
        {ObstacleType::BigCreature, ObstacleType::Creature, false},
        {ObstacleType::None, ObstacleType::None, true},
        {ObstacleType::Box, ObstacleType::None, false},
        {ObstacleType::Box, ObstacleType::Everything, true},
        {ObstacleType::FixedSmallBox, ObstacleType::Everything, true},
        {ObstacleType::FixedLargePlank, ObstacleType::Everything, false},
        {ObstacleType::FixedLargePlank, ObstacleType::Everything | ObstacleType::FixedLargePlank,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(c.type) + " against " +
                     Zelkor::Utils::EnumText(c.mask));
        ObstacleKind(c.type, 100);
        TestObstacle* target = Place(game->obstaclesPool, c.type, {0, 0});
        ExplosionConfig config = Blast(0.6f, 10);
        config.canDamage = c.mask;
        // The config is asked first, then a real blast has to agree with it: one hit leaves 100 -
        // 10 = 90, no hit leaves 100.
        EXPECT_EQ(config.CanDamage(c.type), c.damaged);
        Explode(config, {0, 0});
        // With the default of 2 steps to live the explosion is active for three frames and gone
        // after the fourth, so none is left over for the next case.
        Frames(4);
        EXPECT_EQ(target->hitsTaken.size(), c.damaged ? 1u : 0u);
        EXPECT_EQ(target->hp, c.damaged ? 90 : 100);
        game->obstaclesPool->ReturnAll();
    }
}

TEST_F(ExplosionTest, DestroyedObstaclesAndOtherBodiesAreLeftAlone) {
    ObstacleKind(ObstacleType::Box, 100);
    TestObstacle* wreck = Place(game->obstaclesPool, ObstacleType::Box, {0, 0});
    // Setting the flag by hand leaves the collider in reach of the blast, so it is the flag alone
    // that has to spare the obstacle.
    wreck->destroyed = true;  // still on its active layer
    Platform::GameObject* crate = Thing("Crate", {1.2f, 0, 0});
    // The crate shares the obstacles' layer and lies well inside the radius of 2, but it has no
    // obstacle component. The blast has to pass over a body that cannot take a hit.
    crate->SetLayer(WeaponsTesting::kObstacleLayer);
    crate->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
    crate->AddComponent<Platform::BoxCollider2D>();
    ExplosionConfig config = Blast(2, 10);
    Explode(config, {0, 0});
    Frames(4);
    EXPECT_TRUE(wreck->hitsTaken.empty());
    EXPECT_EQ(wreck->hp, 100);
    EXPECT_TRUE(crate->activeSelf());
}

TEST_F(ExplosionTest, AConvertedObstacleLeavesOneReplacementThatIgnoresHitsForThreeSteps) {
    struct Case {
        const char* name;
        ObstacleType to;
        // Which pool the replacement comes from: 0 obstacles, 1 creatures, 2 sunstones.
        int pool;
        // The destroyed obstacle returns itself to its pool when it breaks.
        bool returnsItself;
    };
    const Case cases[] = {
        {"into a sunstone", ObstacleType::Sunstone, 2, false},
        {"into a big sunstone", ObstacleType::BigSunstone, 2, true},
        {"into a creature", ObstacleType::Creature, 1, false},
        {"into a big creature", ObstacleType::BigCreature, 1, true},
        {"into another obstacle", ObstacleType::BigBox, 0, false},
        {"into another obstacle from the pool it went back to", ObstacleType::BigBox, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObstacleKind(ObstacleType::Box, 10);
        ObstacleKind(c.to, 50);
        // This flag is static, so it is set anew for each case, before the box can break. It
        // decides whether the box is already back in its pool when the replacement is borrowed.
        TestObstacle::returnWhenDestroyed = c.returnsItself;
        Zelkor::Collections::GameObjectPool* pools[] = {game->obstaclesPool, game->creaturesPool,
                                                        game->sunstonesPool};
        TestObstacle* box = Place(game->obstaclesPool, ObstacleType::Box, {1, 0.5f}, -30);
        Frames(1);
        const Vector2 where = box->transform().position().xy();

        ExplosionConfig config = Blast(1.5f, 10);
        config._convertDestroyedTo = {{ObstacleType::Box, ObstacleType::Sunstone},
                                      {ObstacleType::Box, c.to}};
        Explosion* explosion = Explode(config, {0, 0});
        // Only the array was set above, so it was Explode that built the map. Its single entry
        // shows that the two Box lines were merged.
        EXPECT_EQ(config.convertDestroyedTo.size(), 1u);
        EXPECT_EQ(config.convertDestroyedTo.at(ObstacleType::Box), c.to) << "the later wins";
        // The box has 10 hit points and the blast deals 10, so this one step both destroys and
        // replaces it.
        Frames(1);

        std::vector<TestObstacle*> replacements = ActiveComponents<TestObstacle>(pools[c.pool]);
        ASSERT_EQ(replacements.size(), 1u);
        TestObstacle* replacement = replacements[0];
        EXPECT_EQ(replacement->type(), c.to);
        EXPECT_NEAR(replacement->transform().position().x, where.x, 1e-3);
        EXPECT_NEAR(replacement->transform().position().y, where.y, 1e-3);
        EXPECT_EQ(replacement->transform().localScale().x, 1);
        // The box was placed at -30 degrees, which reads back as 330. The angle is compared only
        // for replacements that come from the obstacle pool.
        if (c.pool == 0) {
            EXPECT_NEAR(replacement->activatedAngle, 330, 1e-3);
        }
        EXPECT_EQ(replacement->framesForInvulnerability,
                  Explosion::CONVERSION_INVULNERABILITY_FRAMES);
        // A box that returned itself first can be handed out again as its own replacement. Then
        // both pointers name one object, which has to be active, so the check applies only when
        // they differ.
        if (replacement != box) {
            EXPECT_FALSE(box->gameObject().activeSelf());
        }

        // It sits in the blast: the blast reaches it and does nothing while it lasts.
        Frames(2);
        EXPECT_TRUE(explosion->gameObject().activeSelf());
        EXPECT_EQ(replacement->hp, 50);
        Frames(1);
        EXPECT_EQ(replacement->framesForInvulnerability, 0);
        replacement->OnHit(10, nullptr);
        EXPECT_EQ(replacement->hp, 40);
        EXPECT_TRUE(replacement->gameObject().activeSelf());
        for (auto* pool : pools) pool->ReturnAll();
        game->explosionPool->ReturnAll();
    }
}

TEST_F(ExplosionTest, AnObstacleThatSurvivesOrHasNoConversionIsNotReplaced) {
    // The blast deals 10. The box keeps 30 - 10 = 20 and stays a box although it has a conversion,
    // because only destruction triggers one. The plank breaks but has no entry in the map.
    ObstacleKind(ObstacleType::Box, 30);
    ObstacleKind(ObstacleType::Plank, 10);
    ObstacleKind(ObstacleType::Sunstone, 10);
    TestObstacle* box = Place(game->obstaclesPool, ObstacleType::Box, {1, 0});
    TestObstacle* plank = Place(game->obstaclesPool, ObstacleType::Plank, {-1, 0});
    ExplosionConfig config = Blast(2, 10);
    config._convertDestroyedTo = {{ObstacleType::Box, ObstacleType::Sunstone}};
    Explode(config, {0, 0});
    Frames(4);
    EXPECT_EQ(box->hp, 20);
    EXPECT_TRUE(plank->destroyed);
    EXPECT_TRUE(plank->gameObject().activeSelf()) << "nothing to replace it with";
    EXPECT_TRUE(Active(game->sunstonesPool).empty());
}

TEST_F(ExplosionTest, ThePushCircleKnocksObstaclesAwayAndTellsThemHowHard) {
    ObstacleKind(ObstacleType::Wheel, 10);
    // The centres are 1.2 away, outside the push radius of 1, so contact comes from the wheels'
    // colliders reaching into the circle.
    TestObstacle* right = Place(game->obstaclesPool, ObstacleType::Wheel, {1.2f, 0});
    TestObstacle* left = Place(game->obstaclesPool, ObstacleType::Wheel, {-1.2f, 0});
    Frames(1);
    ExplosionConfig config;
    config.pushRadius = 1;
    config.pushForce = 5;
    Explosion* explosion = Explode(config, {0, 0});
    EXPECT_FALSE(explosion->damageTrigger->enabled());
    EXPECT_TRUE(explosion->pushCollider->enabled());
    Frames(1);

    // Force 2 x 5 over radius 2 x 1: (1 - d^2 / 4) x 10 at the contact.
    for (TestObstacle* pushed : {right, left}) {
        ASSERT_EQ(pushed->pushesTaken.size(), 1u);
        const float d = std::fabs(pushed->transform().position().x);
        // At d = 1.2 this gives (1 - 0.36) x 10 = 6.4. The distance is read after the step, when
        // the wheel may already have moved, so the match is allowed to be off by 0.5.
        EXPECT_NEAR(pushed->pushesTaken[0], (1 - d * d / 4) * 10, 0.5f);
        EXPECT_GT(pushed->pushesTaken[0], 0);
        EXPECT_TRUE(pushed->hitsTaken.empty());
    }
    EXPECT_GT(right->GetComponent<Platform::Rigidbody2D>()->velocity().x, 1);
    EXPECT_LT(left->GetComponent<Platform::Rigidbody2D>()->velocity().x, -1);

    // No push without a force.
    game->explosionPool->ReturnAll();
    ExplosionConfig still;
    still.pushRadius = 1;
    explosion = Explode(still, {10, 0});
    EXPECT_FALSE(explosion->pushCollider->enabled());
    EXPECT_FALSE(explosion->damageTrigger->enabled());
}

TEST_F(ExplosionTest, ActivationShowsTheBurstsAndPlaysTheSound) {
    ExplosionConfig config = Blast(0.5f, 10);
    config.explosionSound = Zelkor::Audio::AudioClipLibrary::Adjustable("explosion", 0.5f);
    Product::Gameplay::ExplosionEffectConfig sparks;
    sparks.poolIndex = 0;
    sparks.lifetime = 0.5f;
    sparks.radius = 2;
    sparks.color = Platform::Color(1, 0.5f, 0);
    Product::Gameplay::ExplosionEffectConfig smoke;
    smoke.poolIndex = 1;
    smoke.gravity = -0.5f;
    config.effects = {sparks, smoke};
    // No frame is run after this: borrowing alone has to place the explosion, play the sound and
    // start the effects. The poolIndex of each effect picks its pool, so the sparks are looked up
    // in pool 0 and the smoke in pool 1.
    Explosion* explosion = Explode(config, {3, 4});
    EXPECT_EQ(explosion->transform().position(), Platform::Vector3(3, 4, 0));
    EXPECT_EQ(Played("explosion"), 1);

    using Product::Gameplay::ParticleEffector;
    std::vector<ParticleEffector*> sparkEffects =
        ActiveComponents<ParticleEffector>(effectPools->pools[0]);
    std::vector<ParticleEffector*> smokeEffects =
        ActiveComponents<ParticleEffector>(effectPools->pools[1]);
    ASSERT_EQ(sparkEffects.size(), 1u);
    ASSERT_EQ(smokeEffects.size(), 1u);
    EXPECT_EQ(sparkEffects[0]->transform().position(), Platform::Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(sparkEffects[0]->particleSystemComponent->startLifetime, 0.5f);
    EXPECT_EQ(sparkEffects[0]->particleSystemComponent->startColor, sparks.color);
    EXPECT_FLOAT_EQ(smokeEffects[0]->particleSystemComponent->gravityModifier, -0.5f);
}

TEST_F(ExplosionTest, ItReachesKinematicObstaclesAndStaysWhereItWasMade) {
    ObstacleKind(ObstacleType::FixedBox, 100);
    TestObstacle* fixed = Place(game->obstaclesPool, ObstacleType::FixedBox, {0.5f, 0});
    // Forces do not move a kinematic body, yet the damage circle still has to find it and deal its
    // 10 points.
    fixed->GetComponent<Platform::Rigidbody2D>()->SetIsKinematic(true);
    ObstacleKind(ObstacleType::Wheel, 100);
    TestObstacle* loose = Place(game->obstaclesPool, ObstacleType::Wheel, {-0.9f, 0});
    Frames(1);
    ExplosionConfig config = Blast(1, 10);
    config.pushRadius = 1;
    config.pushForce = 5;
    Explosion* explosion = Explode(config, {0, 0});
    Frames(3);
    EXPECT_EQ(fixed->hitsTaken, std::vector<int>{10});
    EXPECT_EQ(loose->hitsTaken, std::vector<int>{10});
    EXPECT_EQ(loose->pushesTaken.size(), 1u);
    // Knocking the wheel away must not shift the explosion in return, or its circles would leave
    // the place of the blast.
    EXPECT_EQ(explosion->transform().position(), Platform::Vector3(0, 0, 0));
}

TEST_F(ExplosionTest, ATriggerMetOnlyByThePushCircleIsNotDamaged) {
    ObstacleKind(ObstacleType::Sunstone, 100);
    TestObstacle* near = Place(game->obstaclesPool, ObstacleType::Sunstone, {0.3f, 0});
    TestObstacle* far = Place(game->obstaclesPool, ObstacleType::Sunstone, {-1.6f, 0});
    for (TestObstacle* gem : {near, far}) {
        // As triggers the gems overlap the circles instead of colliding with them. The explosion
        // has to tell which circle was met: the far gem, centred 1.6 out, touches the push circle
        // of 1.5 but not the damage circle of 0.5.
        gem->GetComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
    }
    Frames(1);
    ExplosionConfig config = Blast(0.5f, 10);
    config.pushRadius = 1.5f;
    config.pushForce = 5;
    Explode(config, {0, 0});
    Frames(3);
    EXPECT_EQ(near->hitsTaken, std::vector<int>{10}) << "met by both circles, damaged once";
    EXPECT_TRUE(far->hitsTaken.empty()) << "inside the push circle only";
}

TEST_F(ExplosionTest, AnObstacleWithSeveralCollidersIsDamagedOnce) {
    ObstacleKind(ObstacleType::Creature, 100);
    TestObstacle* creature = Place(game->obstaclesPool, ObstacleType::Creature, {0, 0});
    // The circles added here give one creature several contacts with the same blast. Damage has to
    // be counted for each obstacle, not for each collider, or the creature would lose more than
    // 10.
    creature->gameObject().AddComponent<Platform::CircleCollider2D>().SetRadius(0.3f);
    auto& head = creature->gameObject().AddComponent<Platform::CircleCollider2D>();
    head.SetRadius(0.2f);
    head.SetOffset({0, 0.6f});
    Frames(1);
    ExplosionConfig config = Blast(1, 10);
    Explode(config, {0, 0});
    Frames(3);
    EXPECT_EQ(creature->hitsTaken, std::vector<int>{10});
    EXPECT_EQ(creature->hp, 90);
    // A new blast damages it again.
    game->explosionPool->ReturnAll();
    // The pool may hand out the same explosion again, so its record of obstacles already hit has
    // to start empty. The second blast then takes the creature from 90 to 80.
    Explode(config, {0, 0});
    Frames(3);
    EXPECT_EQ(creature->hp, 80);
}

}  // namespace
