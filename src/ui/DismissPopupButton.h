#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "ui/IUIScript.h"
#include "ui/Menu.h"

namespace Platform {
class Image;
}  // namespace Platform

namespace Zelkor::UI {

// A close button on a popup: its click hides the popup it sits on (the menu named like
// the enclosing screen), and it is shown only while the popup may be dismissed.
class DismissPopupButton : public Platform::Component, public IUIScript {
public:
    // The popup to hide; taken from the enclosing screen before the first frame.
    Menu popup = Menu::None;
    // The image on this object, found when the component is created.
    Platform::Image* image = nullptr;

    void Awake() override;
    // Takes `popup` from the enclosing screen and subscribes Dismiss to the click of the
    // button on this object (a NullValueException when there is none).
    void Start() override;
    // The image is enabled unless the parameters hold "dismissible" with a value other
    // than "True".
    void Init(const std::optional<MenuParameters>& parameters) override;
    // HidePopup(popup, not forced).
    void Dismiss();
};

}  // namespace Zelkor::UI
