#pragma once

#include "platform/scene/Component.h"
#include "ui/Menu.h"

namespace Zelkor::UI {

// Hides the popup it sits on when the screen template calls Dismiss (from an animation
// or another widget's event).
class PopupDismisser : public Platform::Component {
public:
    // The popup to hide; taken from the enclosing screen before the first frame.
    Menu popup = Menu::None;

    void Start() override;
    // HidePopup(popup, not forced).
    void Dismiss();
};

}  // namespace Zelkor::UI
