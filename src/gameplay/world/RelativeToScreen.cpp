/*
 * Positions an object once, in Awake, from fractions of the world size, handling each axis
 * independently.
 */
#include "gameplay/world/RelativeToScreen.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/MathsUtils.h"
#include "utils/ScreenConfig.h"

namespace Zelkor::Gameplay {

void RelativeToScreen::Awake() {
    // Returning here avoids asking for the world size, and so needing a camera, when there is
    // nothing to place.
    if (xPercentFrom == HorizontalEdge::None && yPercentFrom == VerticalEdge::None) return;
    const Platform::Vector2 world = ScreenConfig::WORLD_SIZE();
    if (xPercentFrom == HorizontalEdge::Left) {
        Utils::MathsUtils::SetX(transform(), world.x * positionPercent.x);
    } else if (xPercentFrom == HorizontalEdge::Right) {
        // At a world width of 10, a fraction of 0.2 gives x = 8 here and x = 2 from the left.
        Utils::MathsUtils::SetX(transform(), world.x * (1 - positionPercent.x));
    }
    if (yPercentFrom == VerticalEdge::Bottom) {
        Utils::MathsUtils::SetY(transform(), world.y * positionPercent.y);
    } else if (yPercentFrom == VerticalEdge::Top) {
        Utils::MathsUtils::SetY(transform(), world.y * (1 - positionPercent.y));
    }
}

}  // namespace Zelkor::Gameplay
