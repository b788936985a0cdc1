#pragma once

#include <optional>

#include "advertising/AdsConfig.h"
#include "advertising/ui/StaticAdWait.h"
#include "platform/scene/Component.h"
#include "ui/IDrawable.h"
#include "ui/IUIScript.h"

namespace Zelkor::Advertising::UI {

// The component of the static-ad popup: drawing the popup shows the static ad of
// `placement`, and the popup closes when that ad closes or fails to show, or at once when
// there is no ad to show (so the menu change it interrupted goes on).
class StaticAdPopup : public Platform::Component,
                      public Zelkor::UI::IDrawable,
                      public Zelkor::UI::IUIScript {
public:
    AdsConfig::Placement placement = AdsConfig::Placement::GameOver;

    // The parameter "placement" (a placement's name) sets `placement`; another name is
    // reported and changes nothing.
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;
    bool ShouldDraw() override;
    // Shows the ad when one is available (the placement's chance was drawn by whoever
    // opened the popup), else closes the popup.
    void OnDraw() override;
    // Stops waiting and hides the popup.
    void OnStaticAdClosed();

    // Waits for the ad's close or failure while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    StaticAdWait wait_;
};

}  // namespace Zelkor::Advertising::UI
