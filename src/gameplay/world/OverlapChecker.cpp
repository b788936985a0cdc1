/*
 * Scans the colliders CheckHits leaves in the shared array and stops at the first one that belongs
 * to another object.
 */
#include "gameplay/world/OverlapChecker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Gameplay {

void OverlapChecker::Update() {
    // The clamp keeps the loop inside the array: a count of 9 scans four entries, -1 none.
    const int count = std::clamp(CheckHits(), 0, kMaxHits);
    for (int i = 0; i < count; ++i) {
        Platform::Collider* found = colliders[static_cast<std::size_t>(i)];
        if (found == nullptr || &found->gameObject() == &gameObject()) continue;
        isOverlapping = true;
        if (found != overlappedCollider) {
            overlappedCollider = found;
            overlappedColliderLayerValue = static_cast<int>(1u << found->gameObject().layer());
        }
        return;
    }
    isOverlapping = false;
}

}  // namespace Zelkor::Gameplay
