/*
 * Plays clips and sets skins on a skeleton while keeping its own note of the clip requested per
 * track. Playback calls go through Skeleton(), which throws when there is none, and the note goes
 * through SetCurrentAnimation and GetCurrentAnimation, which derived classes supply. GetCurrent
 * asks the runtime instead, so the two answers can differ.
 */
#include "gameplay/world/SkeletonAnimationPlayer.h"

#include "platform/core/Exceptions.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"

namespace Zelkor {

void SkeletonAnimationPlayer::Awake() {
    skeletonAnimation = FindSkeletonAnimation();
}

// The result of the fallback search isn't stored here; Awake stores it, so calls made earlier
// search again.
Platform::SkeletonAnimation* SkeletonAnimationPlayer::FindSkeletonAnimation() const {
    return skeletonAnimation != nullptr ? skeletonAnimation
                                        : GetComponent<Platform::SkeletonAnimation>();
}

Platform::SkeletonAnimation& SkeletonAnimationPlayer::Skeleton() const {
    Platform::SkeletonAnimation* skeleton = FindSkeletonAnimation();
    if (skeleton == nullptr) {
        throw Platform::NullValueException("The animation player on \"" + gameObject().name() +
                                           "\" has no skeleton animation");
    }
    return *skeleton;
}

void SkeletonAnimationPlayer::SetSkin(const std::string& skin, bool resetPose) {
    Platform::Skeleton* skeleton = Skeleton().skeleton();
    if (skeleton == nullptr) {
        throw Platform::NullValueException("The skeleton animation on \"" + gameObject().name() +
                                           "\" has no skeleton data");
    }
    skeleton->SetSkin(skin);
    if (resetPose) skeleton->SetToSetupPose();
}

std::string SkeletonAnimationPlayer::GetCurrent(int track) const {
    const Platform::TrackEntry* entry = Skeleton().state().GetCurrent(track);
    return entry != nullptr ? entry->animationName() : std::string();
}

void SkeletonAnimationPlayer::SetAnimation(const std::string& animation, bool loop, int track) {
    SetCurrentAnimation(animation, track);
    Skeleton().state().SetAnimation(track, animation, loop);
}

void SkeletonAnimationPlayer::StopAnimation(int track) {
    // Emptying the record lets SetAnimationIfNotCurrent start the same clip again later.
    SetCurrentAnimation(std::string(), track);
    Skeleton().state().ClearTrack(track);
}

// Goes by the record: a one-shot that has ended and been cleared still counts as current and isn't
// replayed.
void SkeletonAnimationPlayer::SetAnimationIfNotCurrent(const std::string& animation, bool loop,
                                                       int track) {
    if (GetCurrentAnimation(track) != animation) SetAnimation(animation, loop, track);
}

// Goes by the runtime, so that same ended clip would be started again.
void SkeletonAnimationPlayer::SetAnimationIfNotPlaying(const std::string& animation, bool loop,
                                                       int track) {
    if (GetCurrent(track) != animation) SetAnimation(animation, loop, track);
}

}  // namespace Zelkor
