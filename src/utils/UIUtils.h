#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::Utils {

// UI layout helpers. An element whose parent has no layout rectangle (or no parent) is a
// NullValueException where the parent's position is asked.
class UIUtils {
public:
    // The anchored position of the element's parent.
    static Platform::Vector2 GetParentPosition(const Platform::RectTransform& element);
    // The element's anchored position plus its parent's.
    static Platform::Vector2 GetParentAnchoredPosition(const Platform::RectTransform& element);
    // Shrinks the element along one axis (keeping its anchors) so that its width / height
    // becomes `aspect`: the width when `aspect` is narrower than now, the height when wider.
    static void DecreaseSizeToFitAspect(Platform::RectTransform& element, float aspect);
};

}  // namespace Zelkor::Utils
