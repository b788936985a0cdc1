#pragma once

#include "advertising/ui/StaticAdWait.h"
#include "ui/ExitButton.h"

namespace Zelkor::Advertising::UI {

// The exit popup's yes button: before the application quits it shows the static ad of the
// exit placement, and quits when that ad closes or fails to show. It quits at once with
// `showStaticAd` off, on the player's first visit, or when no ad is to be shown.
class ExitWithAdButton : public Zelkor::UI::ExitButton {
public:
    bool showStaticAd = true;

    void OnClick() override;
    // Stops waiting for the ad.
    void OnDisable() override;

private:
    StaticAdWait wait_;
};

}  // namespace Zelkor::Advertising::UI
