#include "advertising/ui/ExitWithAdButton.h"

#include "advertising/Ads.h"
#include "state/GameState.h"

namespace Zelkor::Advertising::UI {

void ExitWithAdButton::OnClick() {
    const GameState* state = GameState::instance.get();
    const bool firstVisit = state == nullptr || state->Visits < 2;
    if (!showStaticAd || firstVisit || !Ads::ShouldShowStaticAd(AdsConfig::Placement::Exit, false)) {
        Quit();
        return;
    }
    StopWaiting();
    // Subscribed before the show, which may fail inside the call.
    closedToken_ = Ads::OnStaticAdClosedEvent.Add([this] {
        StopWaiting();
        Quit();
    });
    failedToken_ = Ads::OnStaticAdShowFailedEvent.Add([this] {
        StopWaiting();
        Quit();
    });
    Ads::ShowStaticAd(AdsConfig::Placement::Exit);
}

void ExitWithAdButton::OnDisable() {
    StopWaiting();
}

void ExitWithAdButton::StopWaiting() {
    if (closedToken_ != 0) Ads::OnStaticAdClosedEvent.Remove(closedToken_);
    if (failedToken_ != 0) Ads::OnStaticAdShowFailedEvent.Remove(failedToken_);
    closedToken_ = 0;
    failedToken_ = 0;
}

}  // namespace Zelkor::Advertising::UI
