/*
 * Drives the obstacle base component directly, without borrowing it from a pool: activation with a
 * parameter list, hits, invulnerability, death and the sun. Settings come from the shared obstacle
 * table, which tests change before activating. Results are read from the component, from the
 * static events recorded by EventLog, and from the activations of the explosion pool.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "ObstaclesTestSupport.h"
#include "platform/core/Exceptions.h"

using namespace ObstacleTesting;

namespace {

class ObstacleBaseTest : public ObstaclesTest {
protected:
    // A bare obstacle of type Box (hp 30) with the given explosion.
    ObstacleBase& Bare(const Product::Gameplay::ExplosionConfig& blast) {
        // Edits the shared table entry in place, so it must happen before Activate looks the
        // settings up. The entry is taken by index, which relies on Box being first.
        Obstacle::Config& box = table->obstacles[0];
        box.explosion = blast;
        Platform::GameObject* object = Thing("Bare", {2, 1, 0});
        ObstacleBase& obstacle = object->AddComponent<ObstacleBase>();
        // The parameters are read by position: place, scale, type.
        obstacle.Activate(std::vector<std::any>{Platform::Vector2{2, 1}, 1.0f, ObstacleType::Box});
        return obstacle;
    }
};

// One explosion setting with the expected outcome. A force or damage counts only together with its
// own radius, so a single complete pair is enough and a half-filled pair does nothing.
struct BlastCase {
    const char* name;
    float pushForce, pushRadius;
    int damagePoints;
    float damageRadius;
    bool explodes;
};

}  // namespace

TEST_F(ObstacleBaseTest, ThreeHitsOfTenOnThirtyHitTwiceThenKillOnceWithABlastOnlyForANonZeroPair) {
    const BlastCase cases[] = {
        {"no blast", 0, 0, 0, 0, false},
        {"push force and radius", 5, 1, 0, 0, true},
        {"damage points and radius", 0, 0, 10, 1, true},
        {"push force without radius", 5, 0, 0, 0, false},
        {"push radius without force", 0, 2, 0, 0, false},
        {"damage points without radius", 0, 0, 10, 0, false},
        {"damage radius without points", 0, 0, 0, 2, false},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        Product::Gameplay::ExplosionConfig blast;
        blast.pushForce = c.pushForce;
        blast.pushRadius = c.pushRadius;
        blast.damagePoints = c.damagePoints;
        blast.damageRadius = c.damageRadius;
        // Blasts from earlier rounds stay in the pool's record, so only the difference belongs to
        // this one.
        const std::size_t blastsBefore = Activations(*game->explosionPool).size();
        EventLog log;
        ObstacleBase& obstacle = Bare(blast);
        // Hit points go 30, 20, 10, 0. The first two hits raise the hit event; the last raises
        // only the kill event.
        for (int i = 0; i < 3; ++i) obstacle.OnHit(10, nullptr);
        EXPECT_EQ(log.hits, (std::vector<ObstacleType>{ObstacleType::Box, ObstacleType::Box}));
        EXPECT_EQ(log.kills, std::vector<ObstacleType>{ObstacleType::Box});
        EXPECT_TRUE(obstacle.destroyed);
        EXPECT_EQ(obstacle.gameObject().layer(), obstacle.destroyedLayerNumber);

        auto blasts = Activations(*game->explosionPool);
        ASSERT_EQ(blasts.size() - blastsBefore, c.explodes ? 1u : 0u);
        if (c.explodes) {
            const auto& params = blasts.back();
            ASSERT_EQ(params.size(), 2u);
            const auto at = std::any_cast<Platform::Vector2>(params[0]);
            EXPECT_FLOAT_EQ(at.x, 2);
            EXPECT_FLOAT_EQ(at.y, 1);
            // The blast receives a pointer to the settings in the table, not a copy, so the entry
            // must stay in place while the blast uses it.
            EXPECT_EQ(std::any_cast<const Product::Gameplay::ExplosionConfig*>(params[1]),
                      &obstacle.config->explosion);
        }
        // Dead: further hits change nothing, even with hit points below 0.
        obstacle.OnHit(10, nullptr);
        EXPECT_EQ(log.hits.size(), 2u);
        EXPECT_EQ(log.kills.size(), 1u);
        // The events are static and outlast this round's log, so they are emptied before the next
        // round makes its own.
        ObstacleBase::OnHitEvent.Clear();
        ObstacleBase::OnKilledEvent.Clear();
        ObstacleBase::OnKilledFromSunEvent.Clear();
        Sunstone::OnCollectedEvent.Clear();
    }
}

TEST_F(ObstacleBaseTest, AnOverkillingHitKillsOnceAndLaterHitsAreIgnored) {
    EventLog log;
    ObstacleBase& obstacle = Bare({});
    obstacle.OnHit(100, nullptr);
    // 30 - 100 = -70: hit points are not clamped at 0, so death cannot be recognised by comparing
    // with exactly 0.
    EXPECT_LT(obstacle.hp, 0);
    obstacle.OnHit(100, nullptr);
    EXPECT_TRUE(log.hits.empty());
    EXPECT_EQ(log.kills.size(), 1u);
}

TEST_F(ObstacleBaseTest, HitsAreIgnoredWhileInvulnerableWhichWearsOffOnePhysicsStepAtATime) {
    EventLog log;
    ObstacleBase& obstacle = Bare({});
    // The count goes 3, 2, 1 over two steps, and a hit at 1 is still ignored. It reaches 0 on the
    // third step and must not go below.
    obstacle.framesForInvulnerability = 3;
    obstacle.OnHit(10, nullptr);
    EXPECT_EQ(obstacle.hp, 30);
    Frames(2);
    EXPECT_EQ(obstacle.framesForInvulnerability, 1);
    obstacle.OnHit(10, nullptr);
    EXPECT_EQ(obstacle.hp, 30);
    Frames(1);
    EXPECT_EQ(obstacle.framesForInvulnerability, 0);
    Frames(1);
    EXPECT_EQ(obstacle.framesForInvulnerability, 0);
    obstacle.OnHit(10, nullptr);
    EXPECT_EQ(obstacle.hp, 20);
    EXPECT_EQ(log.hits.size(), 1u);
}

TEST_F(ObstacleBaseTest, ActivationPlacesScalesAndTakesItsTypesSettingsAfresh) {
    ObstacleBase& obstacle = Bare({});
    // Leaves the obstacle dead, with hit points below 0 and an invulnerability count, so the
    // checks below prove that activation resets them.
    obstacle.OnHit(100, nullptr);
    obstacle.framesForInvulnerability = 2;

    // Scale 0 means 1; without a type parameter the type is None, which has no settings.
    EXPECT_EQ(
        obstacle.Activate(std::vector<std::any>{Platform::Vector2{4, 5}, 0.0f, ObstacleType::Box}),
        3);
    // The 3 returned above matches the place, scale and type read by the base; Obstacle takes its
    // angle from the position after them.
    EXPECT_FALSE(obstacle.destroyed);
    EXPECT_EQ(obstacle.hp, 30);
    EXPECT_EQ(obstacle.framesForInvulnerability, 0);
    EXPECT_EQ(obstacle.type(), ObstacleType::Box);
    EXPECT_EQ(obstacle.gameObject().layer(), obstacle.activeLayerNumber);
    EXPECT_FLOAT_EQ(obstacle.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(obstacle.transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(obstacle.transform().localPosition().x, 4);
    EXPECT_FLOAT_EQ(obstacle.transform().localPosition().y, 5);
    EXPECT_FLOAT_EQ(obstacle.transform().localPosition().z, 0);

    // The scale is a double here and a float elsewhere; both must be accepted.
    obstacle.Activate(std::vector<std::any>{Platform::Vector2{}, 2.5, ObstacleType::Box});
    EXPECT_FLOAT_EQ(obstacle.transform().localScale().x, 2.5f);
}

TEST_F(ObstacleBaseTest, ATypeWithoutSettingsCannotBeActivated) {
    ObstacleBase& obstacle = Bare({});
    EXPECT_THROW(obstacle.Activate(std::vector<std::any>{Platform::Vector2{}, 1.0f}),
                 Platform::KeyNotFoundException);
    EXPECT_THROW(obstacle.Activate(std::vector<std::any>{Platform::Vector2{}, 1.0f,
                                                         ObstacleType::InertPillarLarge}),
                 Platform::KeyNotFoundException);
    // The failed activations left it as it was.
    EXPECT_EQ(obstacle.type(), ObstacleType::Box);
    // No type is given here either, but the error is about the cast: the scale is read before the
    // type's settings are looked up.
    EXPECT_THROW(obstacle.Activate(std::vector<std::any>{Platform::Vector2{}, "big"}),
                 Platform::InvalidCastException);
}

TEST_F(ObstacleBaseTest,
       AnAlwaysDestroyedTypeStartsOnTheDestroyedLayerAndLayerNumbersComeFromTheMasks) {
    table->obstacles[0].alwaysDestroyed = true;
    // Created inactive so that the masks are set before activation turns them into layer numbers,
    // 1 << 20 becoming 20.
    Platform::GameObject* object = Inactive("Custom");
    ObstacleBase& obstacle = object->AddComponent<ObstacleBase>();
    obstacle.activeLayer = 1u << 20;
    obstacle.destroyedLayer = 1u << 21;
    object->SetActive(true);
    EXPECT_EQ(obstacle.activeLayerNumber, 20);
    EXPECT_EQ(obstacle.destroyedLayerNumber, 21);
    obstacle.Activate(std::vector<std::any>{Platform::Vector2{}, 1.0f, ObstacleType::Box});
    // Only the layer is that of a destroyed obstacle; the flag stays false, so it is not treated
    // as dead.
    EXPECT_EQ(object->layer(), 21);
    EXPECT_FALSE(obstacle.destroyed);
}

TEST_F(ObstacleBaseTest, TheSunRaisesItsEventWithTheType) {
    EventLog log;
    ObstacleBase& obstacle = Bare({});
    obstacle.OnKilledFromSun();
    EXPECT_EQ(log.sunKills, std::vector<ObstacleType>{ObstacleType::Box});
}
