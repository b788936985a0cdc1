/*
 * Ensures that a masking object has a layout rectangle to clip to.
 */
#include "platform/canvas/RectMask.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Platform {

void RectMask::Awake() {
    RectTransform::Of(gameObject());
}

}  // namespace Platform
