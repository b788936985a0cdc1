#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class SkeletonAnimation;
}  // namespace Platform

namespace Zelkor {

// A thin wrapper over the skeleton on the same object that also records, per track, the
// animation last asked for. The record is what the game asked for; the runtime may report
// something else as playing (a one-shot that ended and was cleared, say).
class SkeletonAnimationPlayer : public Platform::Component {
public:
    // The skeleton on the same object; found when created (or on first use) if not set.
    Platform::SkeletonAnimation* skeletonAnimation = nullptr;

    void Awake() override;

    // Sets the skeleton's skin by name and, if `resetPose`, puts it back in its setup pose.
    void SetSkin(const std::string& skin, bool resetPose);
    // The animation the runtime has on `track`, or empty when the track is empty.
    std::string GetCurrent(int track) const;
    // Records `animation` for `track`, then plays it there from its start.
    void SetAnimation(const std::string& animation, bool loop, int track = 0);
    // Records an empty name for `track`, then clears the track.
    void StopAnimation(int track = 0);
    // SetAnimation unless the record for `track` already is `animation`.
    void SetAnimationIfNotCurrent(const std::string& animation, bool loop, int track = 0);
    // SetAnimation unless the runtime already plays `animation` on `track`.
    void SetAnimationIfNotPlaying(const std::string& animation, bool loop, int track = 0);

    // The record of the last animation asked for on a track.
    virtual void SetCurrentAnimation(const std::string& animation, int track) = 0;
    virtual std::string GetCurrentAnimation(int track) const = 0;

    // The skeleton this player drives, or null when the object has none.
    Platform::SkeletonAnimation* FindSkeletonAnimation() const;

private:
    // The skeleton; a NullValueException names the object when there is none.
    Platform::SkeletonAnimation& Skeleton() const;
};

}  // namespace Zelkor
