/*
 * Runs the opening scene by timed delays and one animation event. ResetCinematic restores the
 * picture and cancels what is pending, Play starts the temple's delay and hands each creature its
 * two times, and the completion handler added in Start switches the object off at the end. The
 * handler captures this, so it has to be removed before the component is gone.
 */
#include "gameplay/world/StartCinematic.h"

#include <cstddef>
#include <string>

#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "gameplay/world/StartCinematicCreature.h"
#include "platform/render/AnimationState.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "utils/CoroutineUtils.h"
#include "utils/Utilities.h"

namespace Product {

namespace {

constexpr const char* STAND = "Stand";
constexpr const char* WAKING_UP = "WakingUp";

}  // namespace

std::string StartCinematic::DistanceText(int distanceInLevel) {
    return Zelkor::Utilities::ToCommaDelimitedString(distanceInLevel) + " M";
}

void StartCinematic::Start() {
    Platform::SkeletonAnimation* skeleton =
        temple != nullptr ? temple->FindSkeletonAnimation() : nullptr;
    if (skeleton == nullptr) return;
    // Kept beside the event pointer so that Unsubscribe can ask whether the skeleton's object is
    // still alive before it touches the event.
    subscribedObject_ = &skeleton->gameObject();
    completeToken_ =
        skeleton->state().onComplete.Add([this](int track, Platform::TrackEntry& entry, int loops) {
            (void)track;
            // The name test keeps completions of the looping "Stand" from ending the scene.
            if (loops <= 1 && entry.animationName() == WAKING_UP) gameObject().SetActive(false);
        });
    subscribedTo_ = &skeleton->state().onComplete;
}

void StartCinematic::OnDestroy() {
    Unsubscribe();
}

void StartCinematic::Unsubscribe() {
    // The temple's skeleton may have gone first, taking its event with it.
    if (subscribedTo_ != nullptr && Platform::Runtime::HasCurrent() &&
        Platform::Runtime::Current().IsAlive(subscribedObject_)) {
        subscribedTo_->Remove(completeToken_);
    }
    // Cleared whether or not the handler was removed, so a second call finds no subscription and
    // does nothing.
    subscribedTo_ = nullptr;
    subscribedObject_ = nullptr;
    completeToken_ = 0;
}

void StartCinematic::ResetCinematic() {
    gameObject().SetActive(true);
    if (temple != nullptr) temple->SetAnimation(STAND, true);
    for (StartCinematicCreature* creature : creatures) {
        if (creature != nullptr) creature->ResetCinematic();
    }
    // The level lookup is made only when both instances exist; otherwise the skin and text keep
    // their earlier values.
    if (LevelsConfig::instance != nullptr && Zelkor::GameState::instance) {
        const LevelsConfig::Level& level = LevelsConfig::GetCurrentLevel();
        if (temple != nullptr) temple->SetSkin(level.templeSkin, true);
        if (distanceText != nullptr) distanceText->SetText(DistanceText(level.distanceInLevel));
    }
    // Cancels a wake-up still waiting from an earlier Play, which would otherwise break into the
    // restored scene. The creatures cancel their own delays in their own reset.
    StopAllCoroutines();
}

void StartCinematic::Play() {
    StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds(
        [this] {
            if (temple != nullptr) temple->SetAnimation(WAKING_UP, false);
        },
        wakeUpDelay));
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        // All lists are matched by index, so with three creatures, three run times and two die
        // times the third creature is skipped.
        if (creatures[i] == nullptr || i >= runTimes.size() || i >= dieTimes.size()) continue;
        creatures[i]->Play(runTimes[i], dieTimes[i]);
    }
}

}  // namespace Product
