#pragma once

#include <any>
#include <span>
#include <vector>

#include "collections/IPoolable.h"
#include "gameplay/world/ExplosionConfig.h"
#include "gameplay/world/ExplosionEffectConfig.h"
#include "platform/scene/Component.h"

namespace Platform {
class CircleCollider2D;
class Collider;
class Collision;
}  // namespace Platform

namespace Product::Gameplay {

class ObstacleBase;

// A short-lived blast (pooled) with two circles: a damage trigger that deals the config's
// damage once to every obstacle entering it (and may convert the ones it destroys into
// other obstacles), and a solid push circle that knocks obstacles away. Shows its particle
// bursts and plays its sound when activated; gone after its physics steps.
//
// The template: two CircleCollider2Ds on one object, the first the damage trigger, the
// second the push circle, and this component.
class Explosion : public Platform::Component, public Zelkor::Collections::IPoolable {
public:
    using ExplosionConfig = ::Product::Gameplay::ExplosionConfig;
    using ExplosionEffectConfig = ::Product::Gameplay::ExplosionEffectConfig;

    // Physics steps during which a converted obstacle's replacement ignores hits.
    static constexpr int CONVERSION_INVULNERABILITY_FRAMES = 3;

    // The current config (owned by whoever made the blast); null before the first
    // activation.
    const ExplosionConfig* config = nullptr;
    Platform::CircleCollider2D* damageTrigger = nullptr;
    Platform::CircleCollider2D* pushCollider = nullptr;
    // Physics steps left after the current one.
    int timeToLive = 0;

    // Finds the two circles: the first becomes a trigger, the second solid.
    void Awake() override;
    // [0] world position (Platform::Vector2), [1] the config (const ExplosionConfig* or
    // ExplosionConfig*; it must outlive the explosion). Returns 2.
    int Activate(std::span<const std::any> activateParams) override;
    // Deactivates the object.
    void ReturnSelf() override;
    // Counts the explosion's physics steps down and deactivates it after the last.
    void FixedUpdate() override;
    // An obstacle entering the damage trigger is damaged (and maybe converted).
    void OnTriggerEnter(Platform::Collider& other) override;
    // An obstacle's body meeting the push circle is pushed away.
    void OnCollisionEnter(const Platform::Collision& collision) override;

private:
    // The obstacles damaged since the activation: each is damaged once, however many of
    // its colliders enter.
    std::vector<const ObstacleBase*> damaged_;
};

}  // namespace Product::Gameplay
