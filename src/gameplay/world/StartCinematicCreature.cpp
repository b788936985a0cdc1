/*
 * Moves one creature through praying, getting up, running and dying. Play schedules GetUp and Die
 * as independent delays, while the change from getting up to running waits for the animation to
 * complete, through the handler added in Start. ResetCinematic undoes the pose, place and speed
 * and cancels both delays, so the same creature can be played again.
 */
#include "gameplay/world/StartCinematicCreature.h"

#include "gameplay/GameImpl.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "gameplay/world/StartCinematic.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/AnimationState.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "utils/CoroutineUtils.h"

namespace Product {

namespace {

constexpr const char* PRAY = "Pray";
constexpr const char* PRAY_TO_WALK = "PrayToWalk";
constexpr const char* WALK = "Walk";
constexpr const char* HANDS_PANIC = "HandsPanic";
constexpr const char* SUN_DIE = "SunDie";
constexpr int BODY_TRACK = 0;
constexpr int HANDS_TRACK = 1;

}  // namespace

void StartCinematicCreature::Awake() {
    // Has to be stored before the creature runs, since every reset returns it to this x.
    startingPosition = transform().position().x;
    if (animationPlayer == nullptr) {
        animationPlayer = GetComponentInChildren<Zelkor::SkeletonAnimationPlayer>(true);
    }
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
}

void StartCinematicCreature::Start() {
    Platform::SkeletonAnimation* skeleton =
        animationPlayer != nullptr ? animationPlayer->FindSkeletonAnimation() : nullptr;
    if (skeleton == nullptr) return;
    subscribedObject_ = &skeleton->gameObject();
    subscribedTo_ = &skeleton->state().onComplete;
    completeToken_ = subscribedTo_->Add([this](int track, Platform::TrackEntry& entry, int loops) {
        (void)track;
        (void)loops;
        // The handler hears completions of the other animations too, such as each loop of "Pray",
        // and only this name may start the run.
        if (entry.animationName() != PRAY_TO_WALK) return;
        animationPlayer->SetAnimation(WALK, true, BODY_TRACK);
        if (body != nullptr && cinematic != nullptr) body->SetVelocity(cinematic->RUN_VELOCITY);
    });
}

void StartCinematicCreature::OnDestroy() {
    Unsubscribe();
}

void StartCinematicCreature::Unsubscribe() {
    // The skeleton may have gone first, taking its event with it.
    if (subscribedTo_ != nullptr && Platform::Runtime::HasCurrent() &&
        Platform::Runtime::Current().IsAlive(subscribedObject_)) {
        subscribedTo_->Remove(completeToken_);
    }
    // Forgetting the subscription here makes repeated calls harmless, even when the skeleton went
    // first.
    subscribedTo_ = nullptr;
    subscribedObject_ = nullptr;
    completeToken_ = 0;
}

void StartCinematicCreature::ResetCinematic() {
    if (animationPlayer != nullptr) {
        animationPlayer->SetAnimation(PRAY, true, BODY_TRACK);
        animationPlayer->StopAnimation(HANDS_TRACK);
    }
    Platform::Vector3 position = transform().position();
    // Only x is put back; y and z keep their present values.
    position.x = startingPosition;
    transform().SetPosition(position);
    if (body != nullptr) body->SetVelocity({0, 0});
    // Without this a GetUp or Die left from an earlier Play would fire on the creature after its
    // reset.
    StopAllCoroutines();
}

void StartCinematicCreature::Play(float runTime, float dieTime) {
    // Both delays count from this call: with 1.5 and 4 the creature gets up at 1.5 seconds and
    // dies 2.5 seconds later. The die time must be the larger for it to get up first.
    StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds([this] { GetUp(); }, runTime));
    StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds([this] { Die(); }, dieTime));
}

void StartCinematicCreature::GetUp() {
    if (animationPlayer == nullptr) return;
    // Played once rather than looped, because its completion is what starts the walk; the
    // panicking hands loop on their own track meanwhile.
    animationPlayer->SetAnimation(PRAY_TO_WALK, false, BODY_TRACK);
    animationPlayer->SetAnimation(HANDS_PANIC, true, HANDS_TRACK);
}

void StartCinematicCreature::Die() {
    if (animationPlayer != nullptr) {
        animationPlayer->SetAnimation(SUN_DIE, false, BODY_TRACK);
        // The hands loop on a separate track, so the death on the body track does not end it.
        animationPlayer->StopAnimation(HANDS_TRACK);
    }
    if (body != nullptr) body->SetVelocity({0, 0});
    // The death is reported even when the creature has no skeleton or body.
    if (GameImpl::instance != nullptr) {
        GameImpl::instance->OnObstacleKilledFromSun(Gameplay::ObstacleType::Creature);
    }
}

}  // namespace Product
