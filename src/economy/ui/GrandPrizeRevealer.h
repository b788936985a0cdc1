#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace Product::UI {

// The grand prize's picture, uncovered a piece a day: when it starts it shows the reward
// of the cycle's last day ("500 gems!" or "a sun cannon"), hides the cover pieces of the
// days before today and starts today's piece's animation (its reveal).
class GrandPrizeRevealer : public Platform::Component {
public:
    // The animation state a cover piece reveals itself with.
    static constexpr const char* REVEAL_STATE = "Reveal";

    // Set in the template.
    Platform::Image* image = nullptr;
    Platform::Text* text = nullptr;
    // One cover piece a day of the cycle, in day order.
    std::vector<Platform::Animator*> coverPieceAnimators;
    std::string rewardAtlas;

    void Start() override;
};

}  // namespace Product::UI
