/*
 * Keeps one animation name whatever the track, so a name set for track 1 is also returned for
 * track 0.
 */
#include "gameplay/world/SkeletonSingleAnimationPlayer.h"

namespace Zelkor {

void SkeletonSingleAnimationPlayer::SetCurrentAnimation(const std::string& animation, int track) {
    (void)track;
    currentAnimation = animation;
}

std::string SkeletonSingleAnimationPlayer::GetCurrentAnimation(int track) const {
    (void)track;
    return currentAnimation;
}

}  // namespace Zelkor
