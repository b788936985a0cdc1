/*
 * Takes the camera's size in the scene as the design half-height, then either keeps it or resizes
 * the view to fit the design width.
 */
#include "utils/CameraResize.h"

#include "platform/core/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Zelkor {

void CameraResize::Awake() {
    auto* camera = GetComponent<Platform::Camera>();
    if (camera == nullptr) {
        throw Platform::NullValueException("CameraResize on \"" + gameObject().name() +
                                           "\" needs a camera on its object");
    }
    designHeight = camera->orthographicSize();
    designWidth = designHeight * designAspectWidth / designAspectHeight;
    if (stretchToFitDesignHeight) return;  // the half-height stays the design height
    // Half sizes: 5 at 16:9 gives designWidth 8.89; aspect 1.33 then needs 6.67, aspect 2 only
    // 4.44.
    float halfHeight = designWidth / camera->aspect();
    if (halfHeight < designHeight && !allowToZoomIn) halfHeight = designHeight;
    camera->SetOrthographicSize(halfHeight);
}

}  // namespace Zelkor
