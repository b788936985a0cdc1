/*
 * Keeps a target's local coordinates equal to this object's, without converting between parents; a
 * null target is skipped.
 */
#include "gameplay/world/PositionMatcher.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Gameplay {

void PositionMatcher::Update() {
    if (target == nullptr) return;
    target->SetLocalPosition(transform().localPosition());
}

}  // namespace Zelkor::Gameplay
