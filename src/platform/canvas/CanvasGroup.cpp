/*
 * Clamps the group's alpha and decides whether an object may be interacted with by walking from it
 * up through its parents.
 */
#include "platform/canvas/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Platform {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        // Acted on only after the object's remaining components are checked, so another group on
        // the same object can still refuse.
        bool stop = false;
        for (std::size_t i = 0, n = o->componentCount(); i < n; ++i) {
            const auto* group = o->GetComponentAt(i)->As<CanvasGroup>(kCanvasGroup);
            if (group == nullptr || !group->enabled()) continue;
            if (!group->interactable_) return false;
            if (group->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Platform
