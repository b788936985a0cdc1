#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Zelkor::UI {

// Makes its UI element follow another one at a fraction of that one's displacement: each
// frame the element is moved by `parallaxFactor` (per axis) times how far `target` has
// moved since the first frame. Without a target it stays where it is.
class UIParallaxer : public Platform::Component {
public:
    // The layout rectangle followed.
    Platform::RectTransform* target = nullptr;
    Platform::Vector2 parallaxFactor{0, 0};
    // Own start position minus the target's, taken before the first frame.
    Platform::Vector2 offset;
    // Own anchored position before the first frame.
    Platform::Vector2 startPosition;

    // Applies the per-frame step at once.
    void UpdateNow();

    void Start() override;
    void Update() override;

private:
    // The element's own layout rectangle; an InvalidOperationException when it has none.
    Platform::RectTransform& Own() const;
};

}  // namespace Zelkor::UI
