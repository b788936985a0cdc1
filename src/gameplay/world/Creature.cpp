/*
 * Drives a pooled creature through its life: Activate dresses the object from its settings and
 * enters Falling, and afterwards the engine's callbacks are forwarded to the current state. The
 * state objects are shared by all creatures, so whatever belongs to one creature, such as isHit,
 * dyingAnimation and its forces, is kept on the creature. Awake has to come before the first
 * Activate, since it sets the state that Activate leaves. Once destroyed is set, frames, physics
 * steps and contacts no longer reach the state.
 */
#include "gameplay/world/Creature.h"

#include <vector>

#include "gameplay/world/CreatureDying.h"
#include "gameplay/world/CreatureFalling.h"
#include "gameplay/world/CreatureRunning.h"
#include "gameplay/world/OverlapChecker.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Vector3.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Product::Gameplay {

namespace {

// A missing checker reads as no overlap, so a creature without a ground checker never counts as
// landed.
bool Overlaps(const Zelkor::Gameplay::OverlapChecker* checker) {
    return checker != nullptr && checker->isOverlapping;
}

void PlaceProbe(Zelkor::Gameplay::OverlapChecker* checker, Platform::Vector2 local) {
    if (checker == nullptr || checker->checkerPosition == nullptr) return;
    checker->checkerPosition->SetLocalPosition(Platform::Vector3{local.x, local.y, 0});
}

}  // namespace

bool Creature::isGrounded() const {
    return Overlaps(groundCheckComponent);
}

bool Creature::isPushing() const {
    return Overlaps(pushCheckComponent);
}

bool Creature::isCarrying() const {
    return Overlaps(carryCheckComponent);
}

const std::string& Creature::name() const {
    return gameObject().name();
}

// Fills only pointers that are still null, so parts assigned earlier are kept and the repeated
// call from Activate does little work. The order of the circle colliders on the object decides
// which one gets which settings.
void Creature::FindParts() {
    if (animationPlayer == nullptr) {
        animationPlayer = GetComponentInChildren<Zelkor::SkeletonAnimationPlayer>(true);
    }
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
    if (boxCollider_ == nullptr) boxCollider_ = GetComponent<Platform::BoxCollider2D>();
    if (circleCollider1_ == nullptr) {
        std::vector<Platform::CircleCollider2D*> circles;
        gameObject().GetComponents(circles);
        if (!circles.empty()) circleCollider1_ = circles[0];
        if (circles.size() > 1) circleCollider2_ = circles[1];
    }
    // The ground checker stands for all three: once it is set, the push and carry checkers keep
    // what they have. An object with only two checkers leaves carry null, and isCarrying then
    // stays false.
    if (groundCheckComponent == nullptr) {
        std::vector<Zelkor::Gameplay::OverlapChecker*> checkers;
        gameObject().GetComponents(checkers);
        if (!checkers.empty()) groundCheckComponent = checkers[0];
        if (checkers.size() > 1) pushCheckComponent = checkers[1];
        if (checkers.size() > 2) carryCheckComponent = checkers[2];
    }
}

void Creature::Awake() {
    ObstacleBase::Awake();
    FindParts();
    // Running without its entry work, so the first activation has a state to leave.
    state = &CreatureRunning::state;
}

void Creature::Start() {
    if (animationPlayer != nullptr && animationPlayer->FindSkeletonAnimation() != nullptr) {
        SubscribeToAnimationComplete();
    }
}

void Creature::OnDestroy() {
    UnsubscribeFromAnimationComplete();
}

const Creature::Config& Creature::creatureConfig() const {
    const auto* settings = dynamic_cast<const Config*>(config);
    // A null config fails the cast just as settings of another type do, so both end in this
    // exception.
    if (settings == nullptr) {
        throw Platform::InvalidCastException("The creature \"" + gameObject().name() +
                                             "\" has no creature settings");
    }
    return *settings;
}

// The creature takes no parameters of its own, so the base class's count is returned unchanged.
// The settings are fetched before the body or colliders are touched, so a wrong kind of settings
// throws before those are changed.
int Creature::Activate(std::span<const std::any> activateParams) {
    const int consumed = ObstacleBase::Activate(activateParams);
    const Config& settings = creatureConfig();
    FindParts();

    Platform::SkeletonAnimation* skeleton =
        animationPlayer != nullptr ? animationPlayer->FindSkeletonAnimation() : nullptr;
    if (skeleton != nullptr) skeleton->SetSortingLayerID(aliveCreatureSortingLayer);

    if (body != nullptr) {
        settings.body.Configure(*body);
        // A reused body still has the motion of its last life, which would otherwise carry into
        // the new fall.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    if (boxCollider_ != nullptr) settings.boxCollider1.Configure(*boxCollider_);
    if (circleCollider1_ != nullptr) settings.circleCollider1.Configure(*circleCollider1_);
    if (circleCollider2_ != nullptr) settings.circleCollider2.Configure(*circleCollider2_);

    PlaceProbe(groundCheckComponent, settings.groundCheckPosition);
    PlaceProbe(pushCheckComponent, settings.pushCheckPosition);
    PlaceProbe(carryCheckComponent, settings.carryCheckPosition);

    runningForce = settings.runningForce;
    dyingImpulse = settings.dyingImpulse;
    maxRunningSpeed = settings.maxRunningSpeed;
    isHit = false;
    // An empty name matches no completion in CreatureDying, so the last life's animation cannot
    // return the new one to the pool.
    dyingAnimation.clear();

    if (skeleton != nullptr && settings.skeletonData) {
        // The skeleton is replaced only when the data differs, but the skin is set each time,
        // because two types may share a skeleton and differ in skin.
        if (skeleton->skeletonData() != settings.skeletonData) {
            skeleton->SetSkeletonData(settings.skeletonData, settings.skin);
        }
        animationPlayer->SetSkin(settings.skin, true);
    }
    if (animationPlayer != nullptr) {
        // A new life: forget the hands of the last one, so they are played afresh.
        animationPlayer->StopAnimation(1);
    }

    // Comes last, so that the falling animation starts on the skeleton and skin chosen above.
    state = CreatureFalling::state.EnterState(*this);
    return consumed;
}

void Creature::OnHit(int damage, Platform::GameObject* offender) {
    if (destroyed) return;
    ObstacleBase::OnHit(damage, offender);
    // The base call may have set destroyed, so the same flag that turned away hits on a dead
    // creature now tells a fatal hit from one that only shows a reaction.
    if (destroyed) {
        OnKilledFromExplosion();
    } else {
        isHit = true;
    }
}

void Creature::OnPushed(float force, Platform::GameObject* offender) {
    (void)force;
    (void)offender;
}

void Creature::OnKilledFromExplosion() {
    state = CreatureDying::state.EnterState(*this, CreatureDying::SHOT_DIE);
    // Must follow EnterState, which zeroes the velocity and could wipe out an impulse given
    // earlier. If the creature was already dying, EnterState changes nothing and the impulse is
    // still added.
    if (body != nullptr) body->AddForce(dyingImpulse, Platform::ForceMode2D::Impulse);
}

void Creature::OnKilledFromSun() {
    // The sun meets each of the creature's colliders; the first meeting kills it, and a
    // creature already dying is not killed (nor reported) again.
    if (destroyed || state == &CreatureDying::state) return;
    // The state changes before the event is raised, so a listener that causes another sun kill is
    // stopped by the check above.
    state = CreatureDying::state.EnterState(*this, CreatureDying::SUN_DIE);
    OnKilledFromSunEvent.Raise(type());
}

void Creature::FixedUpdate() {
    ObstacleBase::FixedUpdate();
    // The base step runs in either case. A creature destroyed by damage gets no more state forces,
    // while one killed by the sun, not being marked destroyed, still does.
    if (!destroyed) ForwardPhysicsStep();
}

void Creature::Update() {
    if (!destroyed) ForwardFrame();
}

void Creature::OnCollisionEnter(const Platform::Collision& collision) {
    if (!destroyed) ForwardContactEnter(collision.gameObject());
}

void Creature::OnCollisionExit(const Platform::Collision& collision) {
    if (!destroyed) ForwardContactExit(collision.gameObject());
}

}  // namespace Product::Gameplay
