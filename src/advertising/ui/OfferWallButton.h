#pragma once

#include "ui/DrawableBase.h"

namespace Zelkor::Advertising::UI {

// A button that opens the offer wall; shown only while the offer wall can be shown.
class OfferWallButton : public Zelkor::UI::DrawableBase {
public:
    static constexpr const char* NO_OFFER_WALL_TEXT = "Sorry,\nno offer wall available at this time";

    // The drawable set-up; the click of the button on the object calls ShowOfferWall.
    void Awake() override;
    // isEnabled and the offer wall can be shown.
    bool ShouldDraw() override;
    // Shows the offer wall, or hides the button and tells the player there is none.
    void ShowOfferWall();
};

}  // namespace Zelkor::Advertising::UI
