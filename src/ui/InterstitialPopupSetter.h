#pragma once

#include "platform/scene/Component.h"
#include "ui/Menu.h"

namespace Zelkor::UI {

// Placed on a menu screen: each time the screen is drawn it sets its one popup as the
// pending interstitial popup, when that popup's show rules allow it.
class InterstitialPopupSetter : public Platform::Component {
public:
    // Scene value.
    Menu interstitialPopup = Menu::None;

    void OnEnable() override;
};

}  // namespace Zelkor::UI
