/*
 * Keeps a separate animation name for each track in a vector indexed by track number, which the
 * setter grows on demand and the getter reads without changing.
 */
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"

#include "platform/core/Exceptions.h"

namespace Zelkor {

void SkeletonMultiAnimationPlayer::SetCurrentAnimation(const std::string& animation, int track) {
    if (track < 0) {
        throw Platform::IndexOutOfRangeException("animation track " + std::to_string(track) +
                                                 " is negative");
    }
    const auto index = static_cast<std::size_t>(track);
    while (currentAnimation.size() < index) currentAnimation.emplace_back();
    // Recording track 2 in an empty list first adds two empty names, then appends the new one here
    // as entry 2.
    if (currentAnimation.size() == index) {
        currentAnimation.push_back(animation);
    } else {
        currentAnimation[index] = animation;
    }
}

std::string SkeletonMultiAnimationPlayer::GetCurrentAnimation(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= currentAnimation.size()) return {};
    return currentAnimation[static_cast<std::size_t>(track)];
}

}  // namespace Zelkor
