/*
 * Casts from its own object to the probe, then copies the collider of each hit into the array that
 * OverlapChecker::Update scans, because the linecast fills hits.
 */
#include "gameplay/world/OverlapLinecastChecker.h"

#include <span>

#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Gameplay {

int OverlapLinecastChecker::CheckHits() {
    if (checkerPosition == nullptr) return 0;
    const int count = Platform::Physics::LinecastNonAlloc(
        transform().position().xy(), checkerPosition->position().xy(),
        std::span<Platform::RaycastHit2D>(hits), layerMask);
    for (int i = 0; i < count; ++i) {
        colliders[static_cast<std::size_t>(i)] = hits[static_cast<std::size_t>(i)].collider;
    }
    return count;
}

}  // namespace Zelkor::Gameplay
