#include "ui/InterstitialPopupChooser.h"

#include "ui/InterstitialPopups.h"

namespace Zelkor::UI {

Platform::EventChain<Menu> InterstitialPopupChooser::OnNoPopupChosen;

void InterstitialPopupChooser::OnEnable() {
    const Menu popup = InterstitialPopups::GetPopup();
    if (popup != Menu::None) {
        if (popup == lastPopupChosen) return;
        // Remembered only once it is really pending, so a refused popup is tried again.
        if (InterstitialPopups::SetInterstitialPopup(popup)) lastPopupChosen = popup;
        return;
    }
    if (OnNoPopupChosen.Empty()) return;
    const std::optional<Menu> chosen = OnNoPopupChosen.Invoke();
    if (chosen.has_value() && *chosen != Menu::None) lastPopupChosen = *chosen;
}

}  // namespace Zelkor::UI
