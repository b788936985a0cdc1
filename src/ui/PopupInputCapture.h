#pragma once

#include <optional>

#include "platform/canvas/IPointerClickHandler.h"
#include "platform/scene/Component.h"
#include "ui/IUIScript.h"

namespace Platform {
class CanvasGroup;
}  // namespace Platform

namespace Zelkor::UI {

// A click catcher on a popup (usually a full-screen backdrop): a click closes the top
// popup while the popup may be dismissed and the input of the catcher's parent is on.
// The menu manager also asks the first active catcher whether the back key may close the
// top popup.
class PopupInputCapture : public Platform::Component,
                          public Platform::IPointerClickHandler,
                          public IUIScript {
public:
    // Whether the popup may be dismissed; from the screen's "dismissible" parameter.
    bool dismissible = true;
    // The canvas group of the parent object (may be null), found before the first frame.
    Platform::CanvasGroup* parentInput = nullptr;

    void Start() override;
    // dismissible = no parameters, no "dismissible", or "dismissible" is "True".
    void Init(const std::optional<MenuParameters>& parameters) override;
    // While dismissible and the parent accepts input (its own canvas group and those
    // above it, the menu manager's input lock included, are all on): HideLastPopup().
    void OnPointerClick(Platform::PointerEventData& eventData) override;
};

}  // namespace Zelkor::UI
