/*
 * Connects a button to the offer wall and ties its visibility to the wall's availability.
 */
#include "advertising/ui/OfferWallButton.h"

#include "advertising/Ads.h"
#include "advertising/ui/AdButtonSupport.h"

namespace Zelkor::Advertising::UI {

void OfferWallButton::Awake() {
    DrawableBase::Awake();
    AdButtonSupport::OnClick(*this, [this] { ShowOfferWall(); });
}

bool OfferWallButton::ShouldDraw() {
    return DrawableBase::ShouldDraw() && Ads::CanShowOfferWall();
}

void OfferWallButton::ShowOfferWall() {
    // Asked again at the click, because availability may have changed since the button was drawn.
    if (Ads::CanShowOfferWall()) {
        Ads::ShowOfferWall();
        return;
    }
    AdButtonSupport::Unavailable(*this, NO_OFFER_WALL_TEXT);
}

}  // namespace Zelkor::Advertising::UI
