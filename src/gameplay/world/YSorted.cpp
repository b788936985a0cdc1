/*
 * Turns the object's height into a sorting order for one renderer, found in Awake and reused by
 * Sort each frame; without a renderer Sort does nothing.
 */
#include "gameplay/world/YSorted.h"

#include <cmath>
#include <limits>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Gameplay {

void YSorted::Awake() {
    if (auto* sprite = GetComponent<Platform::SpriteRenderer>()) {
        rendererComponent = sprite;
    } else if (auto* any = GetComponent<Platform::Renderer>()) {
        rendererComponent = any;
        rendererComponent->SetSortingLayerName(sortingLayerName);
    }
    Sort();
}

void YSorted::Update() {
    Sort();
}

void YSorted::Sort() {
    if (rendererComponent == nullptr) return;
    // With yOffset 0 and accuracy 100, y 1.5 gives -150 and y -2 gives 200, which is in front.
    const float order = (yOffset - transform().position().y) * accuracy;
    // Orders beyond the int range are held at its ends (not a number gives 0).
    constexpr float kHigh = 2147483648.0f;  // 2^31
    int value = 0;
    // Converting a float outside the int range is undefined, so the ends are tested before the
    // cast. The bound is 2^31 because a float cannot hold 2^31 - 1 exactly.
    if (order >= kHigh) {
        value = std::numeric_limits<int>::max();
    } else if (order <= -kHigh) {
        value = std::numeric_limits<int>::min();
    } else if (!std::isnan(order)) {
        value = static_cast<int>(order);
    }
    rendererComponent->SetSortingOrder(value);
}

}  // namespace Zelkor::Gameplay
