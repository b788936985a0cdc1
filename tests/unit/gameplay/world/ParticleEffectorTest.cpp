/*
 * Checks that a pooled particle burst takes its place, angle and particle settings from a config
 * when it is activated. The fixture registers a template with a particle system and the effector,
 * and builds a small pool from it. One test borrows bursts through the pool, which passes the
 * parameters on; the other calls Activate directly to see its return value and its exceptions. The
 * parameters go in a fixed order: position, angle, config.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "WorldTestSupport.h"
#include "collections/GameObjectPool.h"
#include "gameplay/world/EffectConfig.h"
#include "gameplay/world/ExplosionEffectConfig.h"
#include "gameplay/world/ParticleEffector.h"
#include "platform/core/Exceptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shape.h"

using Platform::Vector2;
using Product::Gameplay::EffectConfig;
using Product::Gameplay::ParticleEffector;

namespace {

class ParticleEffectorTest : public WorldTesting::WorldTest {
protected:
    ParticleEffectorTest() {
        runtime.RegisterTemplate("Test/Burst", [](Platform::GameObject& root) {
            root.AddComponent<Platform::ParticleSystem>();
            root.AddComponent<ParticleEffector>();
        });
        // The owner stays inactive until the prefab and the size are set, so the pool has both
        // when it is activated.
        Platform::GameObject* owner = Inactive("Bursts");
        pool = &owner->AddComponent<Zelkor::Collections::GameObjectPool>();
        pool->pooledObjectPrefab = runtime.FindTemplate("Test/Burst");
        pool->poolSize = 2;
        owner->SetActive(true);
    }
    Zelkor::Collections::GameObjectPool* pool = nullptr;
};

TEST_F(ParticleEffectorTest, ActivationPlacesTheBurstAndSetsItsParticlesFromTheConfig) {
    Product::Gameplay::ExplosionEffectConfig config;
    config.poolIndex = 3;
    config.lifetime = 0.4f;
    config.radius = 1.2f;
    config.density = 3;
    config.gravity = 0.5f;
    config.color = Platform::Color(0.2f, 0.4f, 0.6f, 0.8f);
    config.material = Platform::Sprite::FromShape(
        Platform::Shape().Add(Platform::Shape::Circle({0, 0}, 0.5f, Platform::Color::White())));
    config.sortingLayer = "Effects";
    config.orderInLayer = 7;

    struct Case {
        float angle;
        float yScale;
    };
    // An angle beyond 90 degrees either way points left and mirrors the burst vertically: 135 and
    // -120 give a y scale of -1, 45 and 0 give 1. Nothing is handed back between the rounds, so
    // the four borrows also go past the pool size of 2.
    for (const Case c : {Case{45, 1}, Case{135, -1}, Case{-120, -1}, Case{0, 1}}) {
        SCOPED_TRACE(c.angle);
        // std::any matches only the exact type it was given, so the derived config is passed as a
        // pointer to its base.
        ParticleEffector* burst = pool->BorrowNext<ParticleEffector>(
            {Vector2{2, 3}, c.angle, static_cast<const EffectConfig*>(&config)});
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->transform().localPosition(), Platform::Vector3(2, 3, 0));
        EXPECT_FLOAT_EQ(burst->transform().localRotation(), c.angle);
        EXPECT_EQ(burst->transform().localScale().y, c.yScale);

        const Platform::ParticleSystem& particles = *burst->particleSystemComponent;
        EXPECT_EQ(burst->particleSystemRenderer, burst->particleSystemComponent);
        EXPECT_FLOAT_EQ(particles.startLifetime, 0.4f);
        // Speed radius / lifetime: the particles fly out to the radius in their lifetime.
        EXPECT_FLOAT_EQ(particles.startSpeedMin, 3);
        EXPECT_FLOAT_EQ(particles.startSpeedMax, 3);
        // The count is int(radius x density x 10), here 1.2 x 3 x 10 = 36.
        EXPECT_EQ(particles.maxParticles, 36);
        EXPECT_FLOAT_EQ(particles.gravityModifier, 0.5f);
        EXPECT_EQ(particles.startColor, config.color);
        EXPECT_EQ(particles.material, config.material);
        EXPECT_EQ(particles.sortingLayerName(), "Effects");
        EXPECT_EQ(particles.sortingOrder(), 7);
    }
}

TEST_F(ParticleEffectorTest, ActivateReturnsWhatItConsumedAndNamesBadParameters) {
    EffectConfig config;
    Platform::GameObject* object = pool->BorrowGameObject();
    object->SetActive(true);
    auto& burst = *object->GetComponent<ParticleEffector>();
    // The result is the number of parameters used, so a caller can tell where the rest begin; the
    // trailing string is left alone.
    EXPECT_EQ(
        burst.Activate(std::vector<std::any>{
            Vector2{0, 0}, 0.0f, static_cast<const EffectConfig*>(&config), std::string("more")}),
        3);
    // Without the cast std::any holds a pointer to a non-const config, a different type, which
    // must be accepted as well.
    EXPECT_EQ(burst.Activate(std::vector<std::any>{Vector2{0, 0}, 0.0f, &config}), 3);
    // The default config: 0.5 units in 0.1 s, int(0.5 x 2 x 10) particles.
    EXPECT_FLOAT_EQ(burst.particleSystemComponent->startSpeedMax, 5);
    EXPECT_EQ(burst.particleSystemComponent->maxParticles, 10);
    EXPECT_EQ(burst.particleSystemComponent->material, nullptr);
    EXPECT_EQ(burst.particleSystemComponent->sortingLayerName(), "Default");

    // Each bad list has its own exception: a missing config, a value of the wrong type and a null
    // config.
    EXPECT_THROW(burst.Activate(std::vector<std::any>{Vector2{0, 0}, 0.0f}),
                 Platform::IndexOutOfRangeException);
    EXPECT_THROW(burst.Activate(std::vector<std::any>{Vector2{0, 0}, 0.0f, 5}),
                 Platform::InvalidCastException);
    EXPECT_THROW(burst.Activate(std::vector<std::any>{Vector2{0, 0}, 0.0f,
                                                      static_cast<const EffectConfig*>(nullptr)}),
                 Platform::NullValueException);
}

}  // namespace
