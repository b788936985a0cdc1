/*
 * Copies the target's world x plus the offset each frame; without a target the object stays put.
 */
#include "gameplay/world/FollowX.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Gameplay {

void FollowX::Update() {
    if (target == nullptr) return;
    Utils::MathsUtils::SetX(transform(), target->position().x + offset);
}

}  // namespace Zelkor::Gameplay
