/*
 * Reads the target's anchored x each frame and writes it, shifted, to its own element, leaving y
 * alone; without a target or a RectTransform of its own it does nothing.
 */
#include "gameplay/world/UIFollowX.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Gameplay {

void UIFollowX::Update() {
    auto* own = dynamic_cast<Platform::RectTransform*>(&transform());
    if (target == nullptr || own == nullptr) return;
    Utils::MathsUtils::SetX(*own, target->anchoredPosition().x + offset);
}

}  // namespace Zelkor::Gameplay
