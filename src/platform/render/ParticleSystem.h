#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

// Bursts and streams of short-lived particles. Particles are simulated in world space on
// game time (they freeze at time scale 0; real time with `useUnscaledTime`), start at the
// object's position heading along its +x axis spread by the emission shape, fall with
// gravity times `gravityModifier`, and are drawn as the `material` sprite (a sprite one
// unit across shows `startSize` units across). Random choices come from the program's
// Random source, so runs with the same seed repeat. The settings are plain fields read
// as particles are emitted and simulated.
class ParticleSystem : public Renderer {
public:
    static constexpr float kGravity = 9.81f;  // world units / s^2 at gravityModifier 1

    enum class ShapeType {
        Cone,    // within +-shapeAngle degrees of the object's +x axis
        Circle,  // any direction
    };
    enum class StopAction { None, Disable, Destroy };

    struct Burst {
        float time = 0;  // seconds into each cycle of `duration`
        int count = 0;
    };

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    // Emission.
    float duration = 1;  // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = true;  // plays whenever the object becomes active and enabled
    float rateOverTime = 0;   // particles a second while emitting
    std::vector<Burst> bursts{Burst{0, 10}};
    int maxParticles = 1000;
    // Each particle.
    float startLifetime = 1;
    float startSpeedMin = 5;
    float startSpeedMax = 5;
    float startSize = 0.1f;
    Color startColor = Color::White();
    // When set, a particle's colour goes from startColor to startColor x this over its life
    // (Color(1, 1, 1, 0) fades it out).
    std::optional<Color> colorOverLifetime;
    float gravityModifier = 0;
    ShapeType shape = ShapeType::Cone;
    float shapeAngle = 25;                   // Cone: half the spread, degrees
    float shapeRadius = 0;                   // particles start up to this far from the centre
    std::shared_ptr<const Sprite> material;  // null: a small white disc
    StopAction stopAction = StopAction::None;
    bool useUnscaledTime = false;

    void SetStartSpeed(float speed) { startSpeedMin = startSpeedMax = speed; }
    void SetStartSpeed(float minimum, float maximum) {
        startSpeedMin = minimum;
        startSpeedMax = maximum;
    }

    // Starts emitting from the beginning of a cycle (bursts at time 0 come out with the
    // next step). Playing while playing does nothing.
    void Play();
    // Stops emitting; live particles run out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now (as many as maxParticles allows).
    void Emit(int count);

    // Emitting, or stopped by the end of a one-shot cycle with particles still alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Whether anything is emitting or alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current play.
    float time() const { return static_cast<float>(time_); }

    // Advances by `delta` seconds: emission, then motion and ageing; when all is over,
    // the stop action. Update calls it with the frame's delta.
    void Simulate(float delta);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render(RenderContext& context) override;

private:
    void Spawn(int count);
    void Finish();

    std::vector<Particle> particles_;
    double time_ = 0;
    double rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool startPending_ = false;
    bool alive_ = false;  // something was emitted or played since the last finish
};

}  // namespace Platform
