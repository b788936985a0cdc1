/*
 * Emits, moves, ages and draws particles held in one vector in world space. Update feeds the
 * frame's delta to Simulate, which spawns from bursts and the rate, integrates motion, drops
 * expired particles, and calls Finish once emission is over and the vector is empty. Play, Stop
 * and Emit only change the state that the next Simulate works from, apart from Emit spawning at
 * once. Render reads the particles without changing them.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/render/Matrix2D.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Shape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

const std::shared_ptr<const Sprite>& DefaultMaterial() {
    // Built on first use and shared by the systems without a material. Radius 0.5 makes the disc
    // one unit across, so a particle's size is its width in world units.
    static const std::shared_ptr<const Sprite> disc =
        Sprite::FromShape(Shape{{Shape::Circle({0, 0}, 0.5f, Color::White(), 12)}}, "particle");
    return disc;
}

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void ParticleSystem::Play() {
    // A one-shot whose emission has ended but whose particles still live passes this test, so Play
    // restarts it and keeps those particles.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    startPending_ = true;
    alive_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

// Leaves alive_ set, so the next Simulate that finds no particles still runs the stop action, even
// after a clear.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    startPending_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    alive_ = true;
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // Negative when maxParticles was lowered below the live count; the check on count then returns
    // without spawning.
    int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    if (particles_.capacity() < static_cast<std::size_t>(maxParticles)) {
        particles_.reserve(static_cast<std::size_t>(maxParticles));
    }
    const Transform& t = transform();
    Vector2 origin = t.position().xy();
    float heading = t.rotation();
    Vector3 scale = t.lossyScale();
    for (int i = 0; i < count; ++i) {
        float angle = shape == ShapeType::Circle ? Random::Range(0.0f, 360.0f)
                                                 : Random::Range(-shapeAngle, shapeAngle);
        // A mirrored object mirrors its spread (its x axis is reversed).
        float world = (heading + (scale.y < 0 ? -angle : angle)) * kDegToRad;
        Vector2 dir{std::cos(world), std::sin(world)};
        if (scale.x < 0) dir.x = -dir.x;
        Particle p;
        p.position = origin + dir * (shapeRadius > 0 ? Random::Range(0.0f, shapeRadius) : 0.0f);
        p.velocity = dir * Random::Range(std::min(startSpeedMin, startSpeedMax),
                                         std::max(startSpeedMin, startSpeedMax));
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float delta) {
    if (delta <= 0) return;
    double dt = delta;
    if (emitting_) {
        double from = time_;
        double to = time_ + dt;
        double cycle = duration > 0 ? duration : 0;
        // A one-shot emits nothing past its cycle: with duration 1, rate 10 and a step from 0.9 to
        // 1.2, only 0.1 s counts, which adds 1 particle rather than 3.
        double end = loop ? to : std::min(to, cycle);
        // Bursts whose time falls in (from, end], or [from, end] at the start of a play.
        if (cycle > 0) {
            double firstCycle = loop ? std::floor(from / cycle) : 0;
            double lastCycle = loop ? std::floor(end / cycle) : 0;
            // Bounds the catch-up to the last 101 cycles, so a tiny duration with a long step
            // cannot make this loop run very long.
            if (lastCycle - firstCycle > 100) firstCycle = lastCycle - 100;
            for (double c = firstCycle; c <= lastCycle; ++c) {
                for (const Burst& b : bursts) {
                    double at = c * cycle + b.time;
                    if (b.time > cycle || at > end) continue;
                    // The window excludes its start so that a burst on a step boundary does not
                    // fire twice; startPending_ admits it for the first step, where a burst at 0
                    // equals from. Looping with duration 2 and a burst at 0.5, the step from 2.4
                    // to 2.6 finds at = 2.5 in cycle 1 and fires.
                    if (at > from || (startPending_ && at >= from)) Spawn(b.count);
                }
            }
        } else if (startPending_) {
            // Without a positive duration there is no cycle to place burst times in, so they all
            // fire once per play.
            for (const Burst& b : bursts) Spawn(b.count);
        }
        startPending_ = false;
        if (rateOverTime > 0) {
            // The fraction carries over between steps: rate 10 with steps of 0.016 s adds 0.16
            // each, so the seventh step reaches 1.12, spawns one and keeps 0.12.
            rateCarry_ += (end - from) * rateOverTime;
            int n = static_cast<int>(std::floor(rateCarry_));
            rateCarry_ -= n;
            Spawn(n);
        }
        time_ = to;
        if (!loop && to >= cycle) emitting_ = false;
    }
    float gravity = -kGravity * gravityModifier;
    for (Particle& p : particles_) {
        p.age += delta;
        // Velocity changes before position uses it, and particles spawned earlier in this step
        // also move and age by the full delta.
        p.velocity.y += gravity * delta;
        p.position += p.velocity * delta;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    playing_ = false;
    // Simulate comes here on each step while idle and empty; alive_ limits the stop action to one
    // run per play or emission.
    if (!alive_) return;
    alive_ = false;
    switch (stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            gameObject().SetActive(false);
            break;
        case StopAction::Destroy:
            GameObject::Destroy(&gameObject());
            break;
    }
}

void ParticleSystem::Update() {
    double delta = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(static_cast<float>(delta));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
    // Stop leaves this set, so it is reset here to keep a disabled system from running its stop
    // action later.
    alive_ = false;
}

void ParticleSystem::Render(RenderContext& context) {
    if (particles_.empty()) return;
    const std::shared_ptr<const Sprite>& sprite = material ? material : DefaultMaterial();
    const Mesh& mesh = sprite->mesh();
    if (mesh.empty()) return;
    for (const Particle& p : particles_) {
        Color c = p.color;
        if (colorOverLifetime) {
            float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            // Fades from startColor towards its product with the target: a target alpha of 0 at
            // half the lifetime multiplies alpha by 0.5.
            c = c * Color::Lerp(Color::White(), *colorOverLifetime, t);
        }
        if (c.a <= 0) continue;
        // Scales by size, moves to the world position, then maps to the screen; there is no
        // rotation, so the sprite does not turn with the particle's heading.
        Matrix2D m =
            context.worldToScreen() * Matrix2D{p.size, 0, 0, p.size, p.position.x, p.position.y};
        if (!context.Visible(sprite->min(), sprite->max(), m)) continue;
        context.DrawMesh(mesh, m, c, sprite->pictureId());
    }
}

}  // namespace Platform
