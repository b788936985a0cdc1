/*
 * Each frame places and tilts its element from one horizontal distance to the target, stored in
 * `offset`.
 */
#include "gameplay/world/UIHorizonSnapper.h"

#include <cmath>

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "utils/MathsUtils.h"
#include "utils/UIUtils.h"

namespace Zelkor::Gameplay {

void UIHorizonSnapper::Update() {
    auto* own = dynamic_cast<Platform::RectTransform*>(&transform());
    if (target == nullptr || own == nullptr) return;
    offset = target->anchoredPosition().x - Utils::UIUtils::GetParentAnchoredPosition(*own).x;
    // With yAtZero 5, slope -0.01 and offset 10 or -10, y is 5 - 1 = 4: squaring makes both sides
    // alike.
    Utils::MathsUtils::SetY(*own, yAtZero + offset * offset * slope);
    own->SetLocalRotation(std::fmod(offset * rotationSlope, 360.0f));
}

}  // namespace Zelkor::Gameplay
