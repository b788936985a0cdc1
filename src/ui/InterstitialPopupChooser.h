#pragma once

#include "platform/core/EventChain.h"
#include "platform/scene/Component.h"
#include "ui/Menu.h"

namespace Zelkor::UI {

// Placed on a menu screen: each time the screen is drawn it sets the best candidate of
// the interstitial popups as the pending popup (once per candidate in a row), or, when no
// candidate may be shown, asks the OnNoPopupChosen chain to set one.
class InterstitialPopupChooser : public Platform::Component {
public:
    // Consulted when no candidate may be shown: a handler sets a pending popup itself and
    // returns it, or None. The last handler's result counts.
    static Platform::EventChain<Menu> OnNoPopupChosen;

    Menu lastPopupChosen = Menu::None;

    void OnEnable() override;
};

}  // namespace Zelkor::UI
