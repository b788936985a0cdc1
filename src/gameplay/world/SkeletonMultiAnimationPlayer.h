#pragma once

#include <string>
#include <vector>

#include "gameplay/world/SkeletonAnimationPlayer.h"

namespace Zelkor {

// An animation player that records one name per track, the list grown with empty entries
// up to the track used.
class SkeletonMultiAnimationPlayer : public SkeletonAnimationPlayer {
public:
    std::vector<std::string> currentAnimation;

    // A negative track is an IndexOutOfRangeException.
    void SetCurrentAnimation(const std::string& animation, int track) override;
    // Empty for a track never recorded.
    std::string GetCurrentAnimation(int track) const override;
};

}  // namespace Zelkor
