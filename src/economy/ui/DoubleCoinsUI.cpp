/*
 * Ties a group's visibility to whether the player owns double gems, and redraws it on a purchase.
 */
#include "economy/ui/DoubleCoinsUI.h"

#include "economy/GameIAP.h"
#include "economy/ui/UIStateValues.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "ui/ZelkorMenu.h"

namespace Product::UI {

using Product::InAppPurchase::GameIAP;

bool DoubleCoinsUI::ShouldDraw() {
    const Zelkor::GameState* state = UIStateValues::State();
    // Without a player state the player counts as not owning them, so a group with the flag
    // cleared can still show.
    const bool doubleCoins = state != nullptr && state->DoubleCoins;
    return DrawableBase::ShouldDraw() && doubleCoins == showIfHasDoubleCoins;
}

void DoubleCoinsUI::OnEnable() {
    // A token of 0 means not listening; this check prevents a second subscription whose
    // predecessor could no longer be removed.
    if (purchaseToken_ != 0) return;
    purchaseToken_ = GameIAP::OnDoubleGemsPurchased.Add(
        [this] { Zelkor::UI::ZelkorMenu::DrawIfNeeded(gameObject()); });
}

void DoubleCoinsUI::OnDisable() {
    GameIAP::OnDoubleGemsPurchased.Remove(purchaseToken_);
    purchaseToken_ = 0;
}

}  // namespace Product::UI
