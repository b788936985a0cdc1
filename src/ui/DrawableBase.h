#pragma once

#include "platform/scene/Component.h"
#include "ui/IDrawable.h"

namespace Zelkor::UI {

// The usual base of a drawable widget: shown while `isEnabled`, nothing to refresh.
// Subclasses extend ShouldDraw with their own test after the base's and OnDraw with their
// refresh; a subclass that overrides Awake calls the base's first.
class DrawableBase : public Platform::Component, public IDrawable {
public:
    // Whether the widget may be shown; set when the component is created.
    bool isEnabled = false;

    // isEnabled = true.
    void Awake() override;
    // isEnabled.
    bool ShouldDraw() override;
    void OnDraw() override;
};

}  // namespace Zelkor::UI
