/*
 * Puts a static ad between the click on the exit button and the quit, with StaticAdWait bringing
 * control back to Quit.
 */
#include "advertising/ui/ExitWithAdButton.h"

#include "advertising/Ads.h"
#include "state/GameState.h"

namespace Zelkor::Advertising::UI {

void ExitWithAdButton::OnClick() {
    const GameState* state = GameState::instance.get();
    // A missing state counts as a first visit; Visits of 1 quits at once, 2 may show the ad.
    const bool firstVisit = state == nullptr || state->Visits < 2;
    if (!showStaticAd || firstVisit || !Ads::ShouldShowStaticAd(AdsConfig::Placement::Exit, false)) {
        Quit();
        return;
    }
    // Waiting before the show, which may fail inside the call.
    wait_.Start([this] { Quit(); });
    Ads::ShowStaticAd(AdsConfig::Placement::Exit);
}

void ExitWithAdButton::OnDisable() {
    wait_.Stop();
}

}  // namespace Zelkor::Advertising::UI
