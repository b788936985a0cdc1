/*
 * Runs a pooled shot from launch to explosion. SpawnBullets borrows bullets and passes each a
 * position, a config and a velocity, which Activate unpacks to reset everything a previous shot
 * may have changed. Solid contacts and trigger contacts both end in OnHit, which accepts one hit
 * per flight and explodes at once or starts a timer. Explode borrows the explosion and hands over
 * to ReturnSelf, which is also where the time-to-live timer leads. The state and the two routine
 * handles are shared by all these steps, so they must change together.
 */
#include "gameplay/world/Bullet.h"

#include <string>

#include "audio/AudioManager.h"
#include "collections/GameObjectPool.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/BulletConfig.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/Explosion.h"
#include "gameplay/world/Weapon.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/CoroutineUtils.h"
#include "utils/MathsUtils.h"
#include "utils/RandomUtils.h"

namespace Product::Gameplay {

using Platform::Vector2;

namespace {

// The pointer to member picks which pool of the run controller to use, so both pools share one
// check; `what` only words the error.
Zelkor::Collections::GameObjectPool& PoolOf(Zelkor::Collections::GameObjectPool* GameImpl::*pool,
                                            const char* what) {
    if (GameImpl::instance == nullptr || GameImpl::instance->*pool == nullptr) {
        throw Platform::NullValueException(std::string("There is no ") + what +
                                           " of the run controller to borrow from");
    }
    return *(GameImpl::instance->*pool);
}

const std::any& Param(std::span<const std::any> params, std::size_t index) {
    if (index >= params.size()) {
        throw Platform::IndexOutOfRangeException(
            "A bullet is activated with " + std::to_string(params.size()) + " parameters, not 3");
    }
    return params[index];
}

Vector2 PointParam(std::span<const std::any> params, std::size_t index) {
    const std::any& value = Param(params, index);
    if (const auto* point = std::any_cast<Vector2>(&value)) return *point;
    throw Platform::InvalidCastException("Bullet parameter " + std::to_string(index) +
                                         " is not a 2D vector");
}

// any_cast matches the exact type, so a const and a non-const config pointer have to be tried
// separately. A pointer of the right type may still be null, which is checked afterwards.
const BulletConfig* ConfigParam(std::span<const std::any> params, std::size_t index) {
    const std::any& value = Param(params, index);
    const BulletConfig* config = nullptr;
    if (const auto* constConfig = std::any_cast<const BulletConfig*>(&value)) {
        config = *constConfig;
    } else if (const auto* mutableConfig = std::any_cast<BulletConfig*>(&value)) {
        config = *mutableConfig;
    } else {
        throw Platform::InvalidCastException("Bullet parameter " + std::to_string(index) +
                                             " is not a bullet config");
    }
    if (config == nullptr)
        throw Platform::NullValueException("A bullet is activated without a config");
    return config;
}

}  // namespace

void Bullet::SpawnBullets(Vector2 position, const Weapon& weapon) {
    // Looked up before anything is borrowed, so an unknown type throws without launching a bullet.
    // The bullets keep this entry's address, so the table must outlive their flight.
    const BulletConfig& bullet = BulletsConfig::GetBullet(weapon.bullet);
    Zelkor::Collections::GameObjectPool& pool = PoolOf(&GameImpl::bulletsPool, "bullets pool");
    if (bullet.selectRandomVelocity) {
        const Vector2 velocity = Zelkor::Utils::RandomUtils::ChooseRandom(bullet.velocity);
        pool.Borrow<Bullet>({position, &bullet, velocity});
    } else {
        // Three velocities launch three bullets from the same point, still with a single shot
        // sound. The parameter order must match the indices Activate reads.
        for (const Vector2& velocity : bullet.velocity) {
            pool.Borrow<Bullet>({position, &bullet, velocity});
        }
    }
    Zelkor::Audio::AudioManager::PlayClip(weapon.shotSound);
}

void Bullet::Awake() {
    spriteComponent = GetComponent<Platform::SpriteRenderer>();
    body = GetComponent<Platform::Rigidbody2D>();
    hitCollider = GetComponent<Platform::CircleCollider2D>();
    // The sprite is optional and is checked before use; the body and the hit circle are used
    // without further checks, so their absence is reported here.
    if (body == nullptr || hitCollider == nullptr) {
        throw Platform::NullValueException("The bullet \"" + gameObject().name() +
                                           "\" needs a Rigidbody2D and a CircleCollider2D");
    }
    hitCollider->SetIsTrigger(false);
}

int Bullet::Activate(std::span<const std::any> activateParams) {
    const Vector2 position = PointParam(activateParams, 0);
    config = ConfigParam(activateParams, 1);
    const Vector2 velocity = PointParam(activateParams, 2);

    // Lets OnHit accept a hit again; until now the state was left over from the previous shot.
    state = State::Flying;
    if (spriteComponent != nullptr) {
        spriteComponent->SetSprite(config->image);
        spriteComponent->SetColor(config->color);
    }
    transform().SetPosition({position.x, position.y, 0});
    transform().SetLocalScale({config->scale, config->scale, config->scale});

    // The constraints before the velocities: changing the freeze-rotation flag stops any
    // spin, and a pooled bullet may come from a shot of another kind.
    if (config->physicsType == Type::Projectile) {
        body->SetGravityScale(1);
        hitCollider->SetIsTrigger(false);
        body->SetFreezeRotation(false);
    } else {
        body->SetGravityScale(0);
        // A shot that explodes on contact can be a trigger, as it never needs to bounce. With a
        // delay of 0.5 it is solid, so that it can bounce until the explosion.
        hitCollider->SetIsTrigger(config->explodeTimeAfterHit == 0);
        body->SetFreezeRotation(true);
    }
    body->SetVelocity(velocity);
    body->SetAngularVelocity(config->angularVelocity);
    // A spinning shot keeps its spin instead of facing its velocity.
    flyingType = body->angularVelocity() != 0 ? Type::Bullet : config->flyingType;

    float rotation = 0;
    if (flyingType == Type::Projectile) rotation = Zelkor::Utils::MathsUtils::GetAngle(velocity);
    // The transform and the body both get the angle, so neither keeps the one from the previous
    // shot.
    transform().SetRotation(rotation);
    body->SetRotation(rotation);

    hitCollider->SetRadius(config->bulletRadius);
    hitCollider->SetEnabled(true);

    // Handles can still be set here, since AliveZone deactivates an object without calling
    // ReturnSelf itself. A leftover timer would return or explode the new shot early.
    if (expireAction) StopCoroutine(expireAction);
    if (explodeAction) StopCoroutine(explodeAction);
    expireAction = {};
    explodeAction = {};
    // Without a timer the bullet stays out until it explodes or something else deactivates it.
    if (config->timeToLive > 0) {
        expireAction = StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds(
            [this] { ReturnSelf(); }, config->timeToLive));
    }
    return 3;
}

void Bullet::ReturnSelf() {
    // Set before the object goes inactive, so that any later contact is ignored by OnHit.
    state = State::Destroyed;
    if (expireAction) StopCoroutine(expireAction);
    if (explodeAction) StopCoroutine(explodeAction);
    expireAction = {};
    explodeAction = {};
    gameObject().SetActive(false);
}

void Bullet::FixedUpdate() {
    // Steering ends with the first hit, so a bouncing bullet is no longer turned to its path.
    if (state != State::Flying || flyingType != Type::Projectile) return;
    const Vector2 velocity = body->velocity();
    // A zero velocity has no direction, so the last rotation is kept.
    if (velocity.sqrMagnitude() > 0)
        body->SetRotation(Zelkor::Utils::MathsUtils::GetAngle(velocity));
}

void Bullet::OnCollisionEnter(const Platform::Collision& collision) {
    OnHit(collision.collider());
}

void Bullet::OnTriggerEnter(Platform::Collider& other) {
    OnHit(other);
}

void Bullet::OnHit(Platform::Collider& other) {
    // Tested before the state changes, so touching a zone does not use up the bullet's one hit.
    if (other.gameObject().CompareTag("Zone")) return;
    // While a delayed explosion is pending the state is Hit, so further bounces neither restart
    // the timer nor explode the bullet sooner.
    if (state != State::Flying || config == nullptr) return;
    state = State::Hit;
    if (config->explodeTimeAfterHit == 0) {
        Explode();
        return;
    }
    body->SetGravityScale(1);
    hitCollider->SetIsTrigger(false);
    explodeAction = StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds(
        [this] { Explode(); }, config->explodeTimeAfterHit));
    // The explosion timer now decides the end. With a time to live of 1, a hit at 0.9 and a delay
    // of 0.5, the bullet explodes at 1.4 instead of vanishing at 1.
    if (expireAction) StopCoroutine(expireAction);
    expireAction = {};
}

void Bullet::Explode() {
    // Cleared first because this call may be running inside that routine, and ReturnSelf would
    // otherwise stop it.
    explodeAction = {};
    const Vector2 position = transform().position().xy();
    // The explosion receives the address of the config inside the bullets table, not of anything
    // in this bullet, so the bullet can be reused while the explosion plays.
    PoolOf(&GameImpl::explosionPool, "explosion pool")
        .Borrow<Explosion>({position, &config->explosion});
    ReturnSelf();
}

}  // namespace Product::Gameplay
