/*
 * Each physics step settles `isClear` from two sources: a stay callback received since the last
 * step, or else an area query over the box measured at creation. The box is kept relative to the
 * object, so the query follows it as it moves.
 */
#include "gameplay/world/TriggerClearCheck.h"

#include <span>

#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Gameplay {

void TriggerClearCheck::Awake() {
    const Platform::BoxCollider2D* box = GetComponent<Platform::BoxCollider2D>();
    if (box == nullptr) return;
    const Platform::Bounds bounds = box->bounds();
    const Platform::Vector2 position = transform().position().xy();
    bottomLeft = bounds.min().xy() - position;
    topRight = bounds.max().xy() - position;
}

void TriggerClearCheck::FixedUpdate() {
    // A stay report decides this step without a query. As `stay` starts true, the first step gives
    // not clear even in an empty area.
    if (stay) {
        stay = false;
        isClear = false;
        return;
    }
    const Platform::Vector2 position = transform().position().xy();
    isClear = Platform::Physics::OverlapAreaNonAlloc(position + bottomLeft, position + topRight,
                                                     std::span<Platform::Collider*>(hits),
                                                     layerMask) == 0;
}

void TriggerClearCheck::OnTriggerStay(Platform::Collider& other) {
    (void)other;
    stay = true;
}

}  // namespace Zelkor::Gameplay
