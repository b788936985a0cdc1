/*
 * Start records both resting positions, and UpdateNow places the element from them rather than
 * from its last position, so rounding never accumulates.
 */
#include "ui/UIParallaxer.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::UI {

Platform::RectTransform& UIParallaxer::Own() const {
    auto* own = dynamic_cast<Platform::RectTransform*>(&transform());
    if (own == nullptr) {
        throw Platform::InvalidOperationException("The parallax element \"" + gameObject().name() +
                                                  "\" has no layout rectangle");
    }
    return *own;
}

void UIParallaxer::Start() {
    startPosition = Own().anchoredPosition();
    if (target != nullptr) offset = startPosition - target->anchoredPosition();
}

void UIParallaxer::Update() {
    UpdateNow();
}

void UIParallaxer::UpdateNow() {
    if (target == nullptr) return;
    // The start position cancels out, leaving the target's displacement: own start 10, target from
    // 4 to 9 gives offset 6 and 9 - 10 + 6 = 5; a factor of 0.5 then puts the element at 12.5.
    const Platform::Vector2 followed = target->anchoredPosition() - startPosition + offset;
    Own().SetAnchoredPosition(startPosition + Platform::Vector2::Scale(followed, parallaxFactor));
}

}  // namespace Zelkor::UI
