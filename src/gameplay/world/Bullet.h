#pragma once

#include <any>
#include <span>

#include "collections/IPoolable.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Platform {
class CircleCollider2D;
class Collider;
class Collision;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Platform

namespace Product {
struct BulletConfig;
struct Weapon;
}  // namespace Product

namespace Product::Gameplay {

// A shot in flight (pooled). Bullets never damage anything themselves: on their first hit
// (at once, or after a delay in which they bounce and fall) they turn into an explosion
// borrowed from the run controller's explosion pool, and return themselves.
//
// The template: a Rigidbody2D (dynamic), a CircleCollider2D (the hit circle) and a
// SpriteRenderer on one object, tagged anything but "Zone".
class Bullet : public Platform::Component, public Zelkor::Collections::IPoolable {
public:
    enum class Type { Bullet = 0, Laser = 1, Projectile = 2 };
    enum class State { Flying = 0, Hit = 1, Destroyed = 2 };

    // The config of the current shot (owned by BulletsConfig::bulletTypes); null before
    // the first activation.
    const BulletConfig* config = nullptr;
    State state = State::Destroyed;
    // How the current shot flies: the config's flyingType, or Bullet for a spinning shot.
    Type flyingType = Type::Bullet;
    // The pending time-to-live return, if any.
    Platform::RoutineHandle expireAction;
    // The pending delayed explosion, if any.
    Platform::RoutineHandle explodeAction;
    Platform::SpriteRenderer* spriteComponent = nullptr;
    Platform::Rigidbody2D* body = nullptr;
    Platform::CircleCollider2D* hitCollider = nullptr;

    // Borrows the weapon's bullets from GameImpl::instance->bulletsPool at `position` (one
    // per launch velocity, or one with a random velocity) and plays its shot sound. An
    // unknown bullet type is a KeyNotFoundException.
    static void SpawnBullets(Platform::Vector2 position, const Weapon& weapon);

    // Finds the body, the hit circle and the sprite; the hit circle is made solid.
    void Awake() override;
    // [0] world position (Platform::Vector2), [1] the config (const Product::BulletConfig*
    // or Product::BulletConfig*), [2] launch velocity (Platform::Vector2). Returns 3.
    int Activate(std::span<const std::any> activateParams) override;
    // State Destroyed, the pending time-to-live cancelled, the object deactivated.
    void ReturnSelf() override;
    // A Projectile-flying shot turns to face its velocity.
    void FixedUpdate() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnTriggerEnter(Platform::Collider& other) override;

    // The first hit (colliders tagged "Zone" and hits after the first are ignored):
    // explodes at once, or starts falling and explodes after the config's
    // explodeTimeAfterHit.
    void OnHit(Platform::Collider& other);
    // Borrows the explosion at the bullet's position, then returns the bullet.
    void Explode();
};

}  // namespace Product::Gameplay
