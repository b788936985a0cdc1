/*
 * Runs a pooled explosion that damages, converts and pushes obstacles. Awake finds the two
 * circles; Activate then places the object, sizes the circles and starts effects and sound. While
 * it is active, contacts with the damage circle go to OnTriggerEnter and contacts with the push
 * circle to OnCollisionEnter, until FixedUpdate switches the object off. `config` is kept as a
 * pointer, so the caller's config has to outlive the explosion.
 */
#include "gameplay/world/Explosion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolCollection.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/ParticleEffector.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/PhysicsUtils.h"

namespace Product::Gameplay {

using Platform::Vector2;

namespace {

GameImpl& Game() {
    if (GameImpl::instance == nullptr) {
        throw Platform::NullValueException("There is no run controller to borrow from");
    }
    return *GameImpl::instance;
}

// Turns a pool missing from the run controller into an exception that names it, in place of a null
// dereference at the borrow.
template <class Pool>
Pool& Require(Pool* pool, const char* what) {
    if (pool == nullptr) {
        throw Platform::NullValueException(std::string("The run controller has no ") + what);
    }
    return *pool;
}

// Indexing a std::span is not bounds checked, so a short parameter list has to be caught here.
const std::any& Param(std::span<const std::any> params, std::size_t index) {
    if (index >= params.size()) {
        throw Platform::IndexOutOfRangeException("An explosion is activated with " +
                                                 std::to_string(params.size()) +
                                                 " parameters, not 2");
    }
    return params[index];
}

const ExplosionConfig* ConfigParam(std::span<const std::any> params) {
    const std::any& value = Param(params, 1);
    const ExplosionConfig* config = nullptr;
    // std::any matches the exact stored type, so a pointer to const and a pointer to non-const
    // need separate attempts. The pointer form of any_cast gives null on a mismatch instead of
    // throwing.
    if (const auto* constConfig = std::any_cast<const ExplosionConfig*>(&value)) {
        config = *constConfig;
    } else if (const auto* mutableConfig = std::any_cast<ExplosionConfig*>(&value)) {
        config = *mutableConfig;
    } else {
        throw Platform::InvalidCastException("Explosion parameter 1 is not an explosion config");
    }
    if (config == nullptr) {
        throw Platform::NullValueException("An explosion is activated without a config");
    }
    return config;
}

// Degrees in [0, 360).
float NormalisedAngle(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (angle < 0) angle += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which lies outside the range
    // and becomes 0.
    return angle >= 360.0f ? 0.0f : angle;
}

bool IsCreature(ObstacleType type) {
    return type == ObstacleType::Creature || type == ObstacleType::BigCreature;
}

bool IsSunstone(ObstacleType type) {
    return type == ObstacleType::Sunstone || type == ObstacleType::BigSunstone;
}

}  // namespace

void Explosion::Awake() {
    std::vector<Platform::CircleCollider2D*> circles;
    gameObject().GetComponents(circles);
    if (circles.size() < 2) {
        throw Platform::NullValueException("The explosion \"" + gameObject().name() +
                                           "\" needs two circle colliders");
    }
    // The order of the circle colliders on the object decides their roles: the first damages, the
    // second pushes.
    damageTrigger = circles[0];
    pushCollider = circles[1];
    damageTrigger->SetIsTrigger(true);
    pushCollider->SetIsTrigger(false);
}

int Explosion::Activate(std::span<const std::any> activateParams) {
    const std::any& positionParam = Param(activateParams, 0);
    const auto* position = std::any_cast<Vector2>(&positionParam);
    if (position == nullptr) {
        throw Platform::InvalidCastException("Explosion parameter 0 is not a 2D vector");
    }
    // Both parameters are checked before any member changes, so a bad call leaves the explosion's
    // earlier state in place.
    config = ConfigParam(activateParams);
    // OnTriggerEnter looks conversions up in `convertDestroyedTo`, so the refresh comes before the
    // circles are switched on.
    config->RefreshConvertDestroyedTo();
    // The object is reused, so obstacles hit during its last use must be open to damage again.
    damaged_.clear();

    transform().SetPosition({position->x, position->y, 0});
    // Both circles stay off while the object's radii change and come on only when they have
    // something to do. A push needs both a radius and a force above zero.
    damageTrigger->SetEnabled(false);
    pushCollider->SetEnabled(false);
    damageTrigger->SetRadius(config->damageRadius);
    pushCollider->SetRadius(config->pushRadius);
    damageTrigger->SetEnabled(config->damageRadius > 0);
    pushCollider->SetEnabled(config->pushRadius > 0 && config->pushForce > 0);

    if (!config->effects.empty()) {
        Zelkor::Collections::PoolCollection& pools =
            Require(Game().explosionEffectPools, "explosion effect pools");
        for (const ExplosionEffectConfig& effect : config->effects) {
            // The cast to the base pointer matters: std::any would otherwise hold an
            // ExplosionEffectConfig pointer, and a request for `const EffectConfig*` would not
            // match it.
            pools.BorrowNext<ParticleEffector>(
                effect.poolIndex, {*position, 0.0f, static_cast<const EffectConfig*>(&effect)});
        }
    }
    timeToLive = config->timeToLiveInFrames;
    if (config->explosionSound.clip) Zelkor::Audio::AudioManager::PlayClip(config->explosionSound);
    return 2;
}

void Explosion::ReturnSelf() {
    gameObject().SetActive(false);
}

void Explosion::FixedUpdate() {
    // Counted before the world step: the explosion takes part in timeToLiveInFrames + 1
    // steps and leaves before the next one.
    if (timeToLive < 0) {
        gameObject().SetActive(false);
        return;
    }
    // Starting at 2, three calls see 2, 1 and 0 and count down; the fourth sees -1 and switches
    // the object off.
    --timeToLive;
}

void Explosion::OnTriggerEnter(Platform::Collider& other) {
    if (config == nullptr || !damageTrigger->isActiveAndEnabled()) return;
    // A trigger touched by the push circle reports here as well; only what meets the
    // damage circle counts.
    if (other.isTrigger()) {
        // Asks the physics world again with the damage radius alone and looks for this very
        // collider among the results. Solid colliders skip this test.
        std::array<Platform::Collider*, 32> found{};
        const int count = Platform::Physics::OverlapCircleNonAlloc(
            transform().position().xy(), config->damageRadius, std::span(found));
        bool inside = false;
        for (int i = 0; i < count; ++i)
            inside = inside || found[static_cast<std::size_t>(i)] == &other;
        if (!inside) return;
    }

    ObstacleBase* obstacle = other.gameObject().GetComponent<ObstacleBase>();
    if (obstacle == nullptr || obstacle->destroyed) return;
    // Read before the hit, because the conversion below is looked up by the type the obstacle had
    // when it was struck.
    const ObstacleType type = obstacle->type();
    if (!config->CanDamage(type)) return;
    if (std::find(damaged_.begin(), damaged_.end(), obstacle) != damaged_.end()) return;
    // Recorded before OnHit, so an obstacle with several colliders, or one reported again during
    // the hit, takes damage once per activation.
    damaged_.push_back(obstacle);

    // Position and rotation are copied first, since a destroyed obstacle may go back to its pool
    // and be placed elsewhere during OnHit.
    const Vector2 position = obstacle->transform().position().xy();
    const float rotation = obstacle->transform().rotation();
    obstacle->OnHit(config->damagePoints, &gameObject());
    // Only an obstacle destroyed by this very hit is converted; one already destroyed was turned
    // away above.
    if (!obstacle->destroyed) return;

    const auto conversion = config->convertDestroyedTo.find(type);
    if (conversion == config->convertDestroyedTo.end()) return;
    const ObstacleType to = conversion->second;
    GameImpl& game = Game();
    ObstacleBase* replacement = nullptr;
    // The new type, not the destroyed one, picks the pool. Creatures and sunstones are borrowed
    // without an angle; other types also take over the old rotation, so -90 is passed on as 270.
    if (IsCreature(to)) {
        replacement = Require(game.creaturesPool, "creatures pool")
                          .Borrow<ObstacleBase>({position, 1.0f, to});
    } else if (IsSunstone(to)) {
        replacement = Require(game.sunstonesPool, "sunstones pool")
                          .Borrow<ObstacleBase>({position, 1.0f, to});
    } else {
        replacement = Require(game.obstaclesPool, "obstacles pool")
                          .Borrow<ObstacleBase>({position, 1.0f, to, NormalisedAngle(rotation)});
    }
    if (replacement == nullptr) return;
    // The replacement appears where the old obstacle stood, with this explosion still active.
    // Unless it is the same object it is not in `damaged_`, so these frames are what shields it
    // from the blast that made it.
    replacement->framesForInvulnerability = CONVERSION_INVULNERABILITY_FRAMES;
    // The destroyed obstacle may already be back in its pool and handed out again as its
    // own replacement; then it stays.
    if (&replacement->gameObject() != &obstacle->gameObject())
        obstacle->gameObject().SetActive(false);
}

void Explosion::OnCollisionEnter(const Platform::Collision& collision) {
    if (config == nullptr || !pushCollider->isActiveAndEnabled()) return;
    ObstacleBase* obstacle = collision.gameObject().GetComponent<ObstacleBase>();
    if (obstacle == nullptr) return;
    Platform::Rigidbody2D* target = collision.rigidbody();
    // An obstacle without a rigid body gets no force and no OnPushed call.
    if (target == nullptr) return;
    // Force and radius are both doubled: a push force of 5 with a circle of radius 3 is applied as
    // 10 over a radius of 6. The resulting force is handed on to the obstacle.
    const float force = Zelkor::Utils::PhysicsUtils::AddExplosionForce(
        *target, 2 * config->pushForce, transform().position().xy(), 2 * pushCollider->radius());
    obstacle->OnPushed(force, &gameObject());
}

}  // namespace Product::Gameplay
