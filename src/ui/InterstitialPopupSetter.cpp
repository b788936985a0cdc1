/*
 * Tests the popup's show rules before setting it, since SetInterstitialPopup does not check them
 * itself.
 */
#include "ui/InterstitialPopupSetter.h"

#include "ui/InterstitialPopups.h"

namespace Zelkor::UI {

void InterstitialPopupSetter::OnEnable() {
    if (InterstitialPopups::CanShowPopup(interstitialPopup))
        InterstitialPopups::SetInterstitialPopup(interstitialPopup);
}

}  // namespace Zelkor::UI
