/*
 * Runs a pooled gem from activation to its end. Activate sets up the body, box, value and look
 * afresh, then collecting, a hit or the sun ends its life, with the inherited destroyed flag
 * letting only the first of them count. Only collecting leads to the "Taken" animation, whose
 * completion returns the gem to its pool through the handler added in Start.
 */
#include "gameplay/world/Sunstone.h"

#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/AnimationState.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Product::Gameplay {

// One event serves all sunstones, so a listener subscribes once rather than for each gem.
Platform::Event<int> Sunstone::OnCollectedEvent;

void Sunstone::FindParts() {
    if (animationPlayer == nullptr) {
        animationPlayer = GetComponentInChildren<Zelkor::SkeletonAnimationPlayer>(true);
    }
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
    if (boxCollider_ == nullptr) boxCollider_ = GetComponent<Platform::BoxCollider2D>();
}

void Sunstone::Awake() {
    ObstacleBase::Awake();
    FindParts();
}

void Sunstone::Start() {
    Platform::SkeletonAnimation* skeleton =
        animationPlayer != nullptr ? animationPlayer->FindSkeletonAnimation() : nullptr;
    // The flag keeps a repeated Start from adding a second handler.
    if (skeleton == nullptr || subscribed_) return;
    completeToken_ =
        skeleton->state().onComplete.Add([this](int track, Platform::TrackEntry&, int loops) {
            if (loops > 1 || animationPlayer == nullptr) return;
            // "Stand" loops and completes as well, so the current animation's name decides whether
            // the gem goes back.
            if (animationPlayer->GetCurrent(track) == TAKEN_ANIMATION) ReturnSelf();
        });
    subscribed_ = true;
}

void Sunstone::OnDestroy() {
    if (!subscribed_) return;
    Platform::SkeletonAnimation* skeleton =
        animationPlayer != nullptr ? animationPlayer->FindSkeletonAnimation() : nullptr;
    if (skeleton != nullptr) skeleton->state().onComplete.Remove(completeToken_);
    subscribed_ = false;
}

const Sunstone::Config& Sunstone::sunstoneConfig() const {
    // The cast also gives null when no settings are set, so that case throws the same exception as
    // settings of another kind.
    const auto* settings = dynamic_cast<const Config*>(config);
    if (settings == nullptr) {
        throw Platform::InvalidCastException("The sunstone \"" + gameObject().name() +
                                             "\" has no sunstone settings");
    }
    return *settings;
}

int Sunstone::Activate(std::span<const std::any> activateParams) {
    int consumed = ObstacleBase::Activate(activateParams);
    float angle = 0;
    // The base reports how many parameters it used. If that is 3 out of 4, index 3 is read as the
    // angle and 4 is returned; with only 3 given, the angle stays 0.
    if (activateParams.size() > static_cast<std::size_t>(consumed)) {
        angle = FloatParam(activateParams, static_cast<std::size_t>(consumed), "an angle");
        ++consumed;
    }
    // Fetched before the parts are changed, so wrong settings throw while the body, box, value and
    // skin are still as they were.
    const Config& settings = sunstoneConfig();
    FindParts();
    if (body != nullptr) {
        settings.body.Configure(*body);
        // A reused gem may still carry the motion of its last life, such as the impulse from being
        // collected.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    if (boxCollider_ != nullptr) settings.boxCollider1.Configure(*boxCollider_);
    value = settings.value;
    transform().SetLocalRotation(angle);
    if (animationPlayer != nullptr) {
        animationPlayer->SetSkin(type() == Type::BigSunstone ? BIG_SKIN : SKIN, true);
        animationPlayer->SetAnimation(STAND_ANIMATION, true, 0);
    }
    return consumed;
}

void Sunstone::OnCollected() {
    if (destroyed) return;
    // Marked before the event is raised, so a listener that leads back here cannot make the gem
    // pay again.
    SetDestroyed();
    if (body != nullptr) body->AddForce(COLLECTED_IMPULSE, Platform::ForceMode2D::Impulse);
    if (animationPlayer != nullptr) animationPlayer->SetAnimation(TAKEN_ANIMATION, false, 0);
    OnCollectedEvent.Raise(value);
}

void Sunstone::OnHit(int damage, Platform::GameObject* offender) {
    if (destroyed) return;
    ObstacleBase::OnHit(damage, offender);
    // The base decides whether the damage destroys the gem. As the flag was false on entry,
    // finding it true here means this very hit did it, so "Die" starts once.
    if (destroyed && animationPlayer != nullptr) {
        animationPlayer->SetAnimation(DIE_ANIMATION, false, 0);
    }
}

void Sunstone::OnKilledFromSun() {
    if (destroyed) return;
    destroyed = true;
    // Passes the type so that listeners can tell a big sunstone from a small one; OnCollectedEvent
    // is not raised, so nothing is paid.
    OnKilledFromSunEvent.Raise(type());
    if (animationPlayer != nullptr) animationPlayer->SetAnimation(DIE_ANIMATION, false, 0);
}

}  // namespace Product::Gameplay
