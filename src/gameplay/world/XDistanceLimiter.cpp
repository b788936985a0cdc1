/*
 * Clamps its object's x to a band around the target each frame.
 */
#include "gameplay/world/XDistanceLimiter.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Gameplay {

void XDistanceLimiter::Update() {
    if (target == nullptr) return;
    const float targetX = target->position().x;
    const float dx = transform().position().x - targetX;
    // With the target at 10 and leftDistance -3, an object at 4 has dx -6 and is put at 7.
    if (dx < leftDistance) {
        Utils::MathsUtils::SetX(transform(), targetX + leftDistance);
    } else if (dx > rightDistance) {
        Utils::MathsUtils::SetX(transform(), targetX + rightDistance);
    }
}

}  // namespace Zelkor::Gameplay
