#pragma once

#include <string>

#include "gameplay/world/SkeletonAnimationPlayer.h"

namespace Zelkor {

// An animation player whose record is one name shared by every track.
class SkeletonSingleAnimationPlayer : public SkeletonAnimationPlayer {
public:
    std::string currentAnimation;

    void SetCurrentAnimation(const std::string& animation, int track) override;
    std::string GetCurrentAnimation(int track) const override;
};

}  // namespace Zelkor
