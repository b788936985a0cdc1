/*
 * Switches off the object that owns the entering collider, not its parents; an empty ignore list
 * spares nothing.
 */
#include "gameplay/world/KillZone.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Gameplay {

void KillZone::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject& object = other.gameObject();
    if (std::ranges::find(ignoreTags, object.tag()) != ignoreTags.end()) return;
    object.SetActive(false);
}

}  // namespace Zelkor::Gameplay
