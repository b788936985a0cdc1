#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class GameObject;

// Settings for an element and everything under it: `alpha` multiplies the drawn alpha;
// `interactable` false makes the buttons below it not interactable (pointer events still
// reach every handler, which may ask `AllowsInteraction`); `blocksRaycasts` false lets
// pointers pass through its graphics to what lies behind. Groups combine with the groups
// above them (alphas multiply, switches must all be on) up to one that
// `ignoreParentGroups`. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    CanvasGroup() { JoinFamily(kCanvasGroup); }
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether every enabled group at or above `object` (up to one that ignores its
    // parents) is interactable.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Platform
