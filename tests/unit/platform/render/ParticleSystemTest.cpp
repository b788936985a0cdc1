/*
 * Runs particle systems frame by frame and checks how many particles live, how they move and what
 * is drawn. A system starts playing when it is enabled, emits during its cycle from bursts and a
 * rate, and goes on until its last particle has died. The stop action comes after that, not when
 * emission ends. Tests set the public fields right after creation, before the first frame emits
 * anything. The time scale and the random generator are static state that the tests set
 * explicitly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace Platform;

namespace {

constexpr double kFrame = 1.0 / 60;

class ParticleSystemTest : public RenderFixture {
protected:
    // Adding the component already starts it playing, but nothing is emitted before the first
    // frame, so the fields set here and by the caller still apply to the burst at 0.
    ParticleSystem& Make(const char* name = "effect") {
        GameObject* o = GameObject::Create(name);
        auto& ps = o->AddComponent<ParticleSystem>();
        ps.bursts = {{0, 30}};
        ps.startLifetime = 0.5f;
        return ps;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }
};

TEST_F(ParticleSystemTest, BurstsRespectMaxParticlesAndDieAfterTheirLifetime) {
    ParticleSystem& ps = Make();
    ps.maxParticles = 20;
    ps.duration = 0.1f;
    EXPECT_TRUE(ps.isPlaying());  // plays when enabled
    EXPECT_EQ(ps.particleCount(), 0);
    Frames(1);
    // The burst asks for 30, and the 10 above maxParticles are dropped. Emit is held to the same
    // limit.
    EXPECT_EQ(ps.particleCount(), 20);
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 20);
    Frames(20);  // 21 frames: 0.35 s
    EXPECT_EQ(ps.particleCount(), 20);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());  // its 0.1 s cycle is over
    // 31 frames in total are about 0.52 s, just past the lifetime of 0.5 s.
    Frames(10);                     // past 0.5 s
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.gameObject().activeSelf());  // no stop action
}

TEST_F(ParticleSystemTest, FreezesAtTimeScaleZero) {
    ParticleSystem& ps = Make();
    ps.SetStartSpeed(2);
    Frames(3);
    // A copy, because the system's own list goes on changing.
    std::vector<ParticleSystem::Particle> before = ps.particles();
    Time::SetTimeScale(0);
    Frames(60);
    ASSERT_EQ(ps.particles().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ps.particles()[i].position, before[i].position);
        EXPECT_EQ(ps.particles()[i].age, before[i].age);
    }
    Time::SetTimeScale(1);
    Frames(30);
    // 33 frames ran at normal speed, about 0.55 s, so the burst has died. The 60 frozen frames did
    // not age it.
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DisableStopActionDeactivatesTheObjectAndReactivationReplays) {
    ParticleSystem& ps = Make();
    ps.stopAction = ParticleSystem::StopAction::Disable;
    ps.duration = 0.2f;
    // A third of a second: the 0.2 s cycle is over, but living particles hold the stop action
    // back.
    Frames(20);
    EXPECT_TRUE(ps.gameObject().activeSelf());
    Frames(15);  // the particles of the burst at 0 are gone after 0.5 s
    EXPECT_FALSE(ps.gameObject().activeSelf());
    EXPECT_EQ(ps.particleCount(), 0);

    ps.gameObject().SetActive(true);  // a pool hands it out again
    EXPECT_TRUE(ps.isPlaying());
    // The burst at 0 fires again, so the replay starts from the beginning of the cycle.
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 30);
    // Deactivated mid-play by someone else, it starts clean next time.
    ps.gameObject().SetActive(false);
    // Cleared by the deactivation itself, with no frame in between.
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StoppedSystemsLetParticlesRunOutThenActOnStop) {
    ParticleSystem& ps = Make();
    ps.loop = true;
    ps.rateOverTime = 60;
    ps.stopAction = ParticleSystem::StopAction::Disable;
    Frames(60);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_GT(ps.particleCount(), 30);
    // Ends the emission but leaves the living particles. isPlaying turns false at once, so it does
    // not tell whether any are left.
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    // About 0.67 s outlasts every particle emitted before the stop, and then the disable action
    // runs.
    Frames(40);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.gameObject().activeSelf());
}

TEST_F(ParticleSystemTest, LoopingBurstsAndRatesEmitEachCycle) {
    ParticleSystem& ps = Make();
    ps.loop = true;
    ps.duration = 0.25f;
    ps.bursts = {{0, 1}, {0.1f, 2}};
    // Long enough that nothing dies during the test, which makes the count equal to the number
    // emitted.
    ps.startLifetime = 10;
    Frames(60);                                // one second: four cycles of 1 + 2
    EXPECT_EQ(ps.particleCount(), 4 * 3 + 1);  // and the next cycle's first burst at 1.0

    ParticleSystem& rate = Make("rate");
    // Make gave it a burst of 30, which would hide what the rate contributes.
    rate.bursts.clear();
    rate.rateOverTime = 30;
    rate.duration = 1;
    rate.startLifetime = 10;
    // 1.5 s, of which the last half second lies after the cycle and must add nothing.
    Frames(90);
    EXPECT_NEAR(rate.particleCount(), 30, 1);  // a one-shot cycle of one second
}

TEST_F(ParticleSystemTest, ShapeSpeedAndGravityShapeTheMotion) {
    ParticleSystem& ps = Make();
    // Particles leave along the object's own x axis, so 90 degrees turns them to +y.
    ps.gameObject().transform().SetRotation(90);  // emit upwards
    ps.gameObject().transform().SetPosition({3, 1, 0});
    ps.shapeAngle = 20;
    ps.SetStartSpeed(2, 4);
    ps.bursts = {{0, 200}};
    ps.maxParticles = 200;
    ps.gravityModifier = 1;
    Frames(1);
    ASSERT_EQ(ps.particleCount(), 200);
    float dt = static_cast<float>(kFrame);
    for (const ParticleSystem::Particle& p : ps.particles()) {
        // Gravity was already applied once during the first frame. Adding one step of it back
        // gives the launch velocity, which the speed and angle limits refer to.
        Vector2 v0 =
            p.velocity + Vector2{0, ParticleSystem::kGravity * dt};  // before this step's gravity
        float speed = v0.magnitude();
        EXPECT_GE(speed, 2 - 1e-3f);
        EXPECT_LE(speed, 4 + 1e-3f);
        float angle = std::atan2(v0.y, v0.x) * 180 / 3.14159265f;
        // The shape angle opens to both sides of the axis, so directions range from 70 to 110
        // degrees.
        EXPECT_NEAR(angle, 90, 20 + 1e-2f);
        EXPECT_NEAR(p.position.x, 3 + v0.x * 0 + p.velocity.x * dt, 1e-4f);
    }
    // Circles spread all around.
    ParticleSystem& ring = Make("ring");
    ring.shape = ParticleSystem::ShapeType::Circle;
    ring.bursts = {{0, 400}};
    ring.maxParticles = 400;
    Frames(1);
    int left = 0, right = 0, down = 0;
    for (const ParticleSystem::Particle& p : ring.particles()) {
        // Directions are random, so this asks for a fair share of the 400 on three sides instead
        // of exact counts.
        left += p.velocity.x < -1;
        right += p.velocity.x > 1;
        down += p.velocity.y < -1;
    }
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
    EXPECT_GT(down, 50);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [this](std::uint64_t seed) {
        // Seeding comes first so that all the random values used by this run follow from the seed.
        Random::Seed(seed);
        ParticleSystem& ps = Make();
        ps.shape = ParticleSystem::ShapeType::Circle;
        ps.SetStartSpeed(1, 5);
        Frames(5);
        std::vector<Vector2> positions;
        for (const auto& p : ps.particles()) positions.push_back(p.position);
        // Removes the system so that it draws no random numbers during the next run. The positions
        // were copied before, since ps is invalid from here on.
        GameObject::DestroyImmediate(&ps.gameObject());
        return positions;
    };
    std::vector<Vector2> a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, DrawsEachParticleAsItsMaterialFadingOverItsLife) {
    ParticleSystem& ps = Make();
    ps.bursts = {{0, 3}};
    // Without speed the particles stay at the emitter, in the centre of the screen.
    ps.SetStartSpeed(0);
    ps.startSize = 2;
    ps.startLifetime = 1;
    ps.startColor = Color(1, 0, 0, 1);
    // Multiplied into the start colour with growing age: the alpha falls from 1 to 0, so it is 0.5
    // at half life, and the red stays pure.
    ps.colorOverLifetime = Color(1, 1, 1, 0);
    ps.material = Sprite::FromShape(Shape{{Shape::Box({0, 0}, {1, 1}, Color::White())}});
    Frames(30);  // half way through their lives
    DrawList list;
    runtime.GetService<RenderSystem>().BuildDrawList(list);
    // Two triangles, six vertices, for each of the three boxes.
    ASSERT_EQ(list.vertices.size(), 3u * 6u);
    for (const DrawVertex& v : list.vertices) {
        EXPECT_NEAR(v.color.a, 0.5f, 0.01f);
        EXPECT_EQ(v.color.g, 0);
        // A unit box at size 2: 108 pixels across, around the screen centre.
        EXPECT_NEAR(std::fabs(v.position.x - 480), 54, 1e-3f);
    }
}

}  // namespace
