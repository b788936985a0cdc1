/*
 * Filters the objects entering a trigger by tag, then by the horizontal speed of the attached
 * body, and switches off those outside the limits. An object without a 2D body is left alone.
 */
#include "gameplay/world/SpeedLimitKillZone.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Gameplay {

void SpeedLimitKillZone::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject& object = other.gameObject();
    if (std::ranges::find(ignoreTags, object.tag()) != ignoreTags.end()) return;
    const Platform::Rigidbody2D* body = other.attachedRigidbody();
    if (body == nullptr) return;
    const float vx = body->velocity().x;
    // Both comparisons are strict: with limits of 10 and -5, speeds of 12 and -6 deactivate the
    // object, while exactly 10 does not.
    if (vx > destroyAboveSpeed || vx < destroyBelowSpeed) object.SetActive(false);
}

}  // namespace Zelkor::Gameplay
