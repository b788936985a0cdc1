#pragma once

#include "platform/scene/Component.h"

namespace Zelkor {

// Fits the orthographic camera on its object to the screen's aspect when created: either
// the design height stays visible (stretching the width), or the design width does.
class CameraResize : public Platform::Component {
public:
    // Set in the scene: the aspect the scenes were designed for.
    float designAspectWidth = 16;
    float designAspectHeight = 9;
    bool stretchToFitDesignHeight = true;
    // Whether a screen wider than the design may show less than the design height.
    bool allowToZoomIn = false;

    // Worked out when created.
    float designHeight = 0;
    float designWidth = 0;

    // The object needs a Platform::Camera (else a NullValueException).
    void Awake() override;
};

}  // namespace Zelkor
