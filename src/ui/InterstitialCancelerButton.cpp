/*
 * Adds a step to the menu button's beforeCallback that compares the pending popup with the scene's
 * list and may clear it before the button acts.
 */
#include "ui/InterstitialCancelerButton.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "ui/InterstitialPopups.h"
#include "ui/MenuButton.h"

namespace Zelkor::UI {

void InterstitialCancelerButton::Awake() {
    blacklist = cancelType == CancelType::blacklist;
    auto* button = GetComponent<MenuButton>();
    if (button == nullptr) {
        throw Platform::NullValueException("InterstitialCancelerButton on \"" + gameObject().name() +
                                           "\" needs a MenuButton on the same object");
    }
    // Both live and die with this object, so the step needs no removal.
    button->beforeCallback.Add([this] { Cancel(); });
}

void InterstitialCancelerButton::Cancel() const {
    const Menu pending = InterstitialPopups::GetCurrentlySetPopup();
    const bool listed =
        std::find(interstitials.begin(), interstitials.end(), pending) != interstitials.end();
    // One comparison serves both modes: a blacklist (true) drops a listed popup, a whitelist
    // (false) drops an unlisted one.
    if (listed == blacklist) InterstitialPopups::UnsetInterstitialPopup();
}

}  // namespace Zelkor::UI
