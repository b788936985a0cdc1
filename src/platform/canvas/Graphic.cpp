/*
 * Gives graphics their layout rectangle and a default hit test carried out in the graphic's own
 * space.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Platform {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Rect& rect, const Matrix2D& toScreen) const {
    // A transform scaled to zero has no inverse, so nothing hits it.
    if (toScreen.Determinant() == 0) return false;
    return rect.Contains(toScreen.Inverse().Apply(screenPoint));
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

}  // namespace Platform
