#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>

#include "gameplay/world/BoxColliderConfig.h"
#include "gameplay/world/CircleColliderConfig.h"
#include "gameplay/world/IStateHolder.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/ObstaclesConfigBase.h"
#include "gameplay/world/RigidBodyConfig.h"
#include "platform/core/Vector2.h"

namespace Platform {
class BoxCollider2D;
class CircleCollider2D;
class Collision;
class GameObject;
class Rigidbody2D;
class SkeletonData;
}  // namespace Platform

namespace Zelkor::Gameplay {
class OverlapChecker;
}  // namespace Zelkor::Gameplay

namespace Product::Gameplay {

class CreatureFalling;
class CreatureRunning;
class CreatureSitting;
class CreatureDying;

// The living obstacle: a body with a skeleton that falls where a construct puts it, then
// runs along the ground in a panic (when it lands on the runnable layer) or sits on what
// it landed on. Damage kills it ("ShotDie", pushed by its dying impulse), the sun kills it
// ("SunDie"); it returns to its pool when its dying animation ends. The Creature and
// BigCreature types share the pooled object, each with its own settings and skin.
//
// Its object holds a Rigidbody2D, a BoxCollider2D, two CircleCollider2Ds, the skeleton
// with a SkeletonAnimationPlayer (SkeletonMultiAnimationPlayer: the hands play on track
// 1), and three OverlapCheckers in the order ground, push, carry, each with its own probe
// transform.
class Creature : public ObstacleBase, public IStateHolder<Creature> {
public:
    using Falling = CreatureFalling;
    using Running = CreatureRunning;
    using Sitting = CreatureSitting;
    using Dying = CreatureDying;

    // The settings of the Creature and BigCreature types.
    struct Config : ObstaclesConfigBase {
        RigidBodyConfig body;
        BoxColliderConfig boxCollider1;
        CircleColliderConfig circleCollider1;
        CircleColliderConfig circleCollider2;
        // Local positions of the probe points of the ground, push and carry checkers.
        Platform::Vector2 groundCheckPosition;
        Platform::Vector2 pushCheckPosition;
        Platform::Vector2 carryCheckPosition;
        // Force every physics step while running, impulse when killed by damage, and the
        // cap on the rightward speed while running.
        Platform::Vector2 runningForce;
        Platform::Vector2 dyingImpulse;
        float maxRunningSpeed = 0;
        // The skeleton skin and the skeleton shown.
        std::string skin;
        std::shared_ptr<const Platform::SkeletonData> skeletonData;
    };

    // Scene values.
    Platform::Vector2 START_RUNNING_IMPULSE{1, 0};
    Platform::Vector2 FALLING_FORCE{0, -5};
    Platform::Vector2 SITTING_FORCE{0, -1};
    // Copied from the settings at activation.
    Platform::Vector2 runningForce;
    Platform::Vector2 dyingImpulse;
    float maxRunningSpeed = 0;
    // Sorting layer ids of the skeleton while alive and while dying (scene values).
    int aliveCreatureSortingLayer = 0;
    int deadCreatureSortingLayer = 0;
    // The checkers: the first, second and third OverlapChecker on the object.
    Zelkor::Gameplay::OverlapChecker* groundCheckComponent = nullptr;
    Zelkor::Gameplay::OverlapChecker* pushCheckComponent = nullptr;
    Zelkor::Gameplay::OverlapChecker* carryCheckComponent = nullptr;
    // Layer mask of the ground on which a landing creature runs (scene value: Ground).
    std::uint32_t runnableLayer = 1u << 8;
    // It was hit and shows its hit reaction.
    bool isHit = false;
    // The dying animation this creature plays ("ShotDie" or "SunDie"; empty while alive).
    std::string dyingAnimation;
    Platform::Rigidbody2D* body = nullptr;

    bool isGrounded() const;
    bool isPushing() const;
    bool isCarrying() const;

    const std::string& name() const override;

    // Layer numbers, the animation player, the body and the checkers; the state becomes
    // Running without entering it.
    void Awake() override;
    // Listens to the skeleton's animation completions.
    void Start() override;
    void OnDestroy() override;
    // Position, scale, type: the settings' body, colliders, probes, forces, skeleton and
    // skin, alive sorting layer, then Falling.
    int Activate(std::span<const std::any> activateParams) override;
    // Ignored once destroyed; a hit that destroys it kills it (OnKilledFromExplosion),
    // another shows the hit reaction.
    void OnHit(int damage, Platform::GameObject* offender) override;
    // Blasts only push its body.
    void OnPushed(float force, Platform::GameObject* offender) override;
    // Ignored once destroyed: Dying with "SunDie" and OnKilledFromSunEvent. The creature
    // is not marked destroyed, so it can still be hit while it dies.
    void OnKilledFromSun() override;
    // The invulnerability countdown, then the state's physics step while not destroyed.
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionExit(const Platform::Collision& collision) override;

    // Dying with "ShotDie" (unless already dying), then the dying impulse.
    void OnKilledFromExplosion();

    // The settings as a creature's; an InvalidCastException when they are of another kind.
    const Config& creatureConfig() const;

private:
    void FindParts();

    Platform::BoxCollider2D* boxCollider_ = nullptr;
    Platform::CircleCollider2D* circleCollider1_ = nullptr;
    Platform::CircleCollider2D* circleCollider2_ = nullptr;
};

}  // namespace Product::Gameplay
