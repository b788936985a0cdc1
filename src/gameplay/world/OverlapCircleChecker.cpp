/*
 * Answers the probe with one circle query that writes straight into the inherited array, so that
 * array's size bounds the number of colliders stored.
 */
#include "gameplay/world/OverlapCircleChecker.h"

#include <span>

#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Gameplay {

int OverlapCircleChecker::CheckHits() {
    if (checkerPosition == nullptr) return 0;
    return Platform::Physics::OverlapCircleNonAlloc(checkerPosition->position().xy(), radius,
                                                    std::span<Platform::Collider*>(colliders),
                                                    layerMask);
}

}  // namespace Zelkor::Gameplay
