/*
 * Switches off objects as they leave the trigger. Deactivating instead of destroying keeps them
 * reusable, and an object whose tag is listed passes out untouched.
 */
#include "gameplay/world/AliveZone.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Gameplay {

void AliveZone::OnTriggerExit(Platform::Collider& other) {
    if (!gameObject().activeInHierarchy()) return;
    Platform::GameObject& object = other.gameObject();
    if (std::ranges::find(ignoreTags, object.tag()) != ignoreTags.end()) return;
    object.SetActive(false);
}

}  // namespace Zelkor::Gameplay
