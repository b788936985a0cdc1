/*
 * Decides whether a group is drawn by comparing the current offers with its scene flag, and keeps
 * a redraw watch from Awake until OnDestroy.
 */
#include "economy/ui/HasOffersUI.h"

#include "economy/GameShop.h"
#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

bool HasOffersUI::HasOffers() {
    const Zelkor::GameState* state = UIStateValues::State();
    // Without a state the answer is false, even if free coins are ready.
    if (state == nullptr) return false;
    return GameShop::HasFreeCoins() || state->Coins >= GameShop::SPIN_PRICE;
}

bool HasOffersUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && HasOffers() == showIfHasOffers;
}

void HasOffersUI::Awake() {
    DrawableBase::Awake();
    redraw_.Watch(gameObject());
}

void HasOffersUI::OnDestroy() {
    redraw_.Stop();
}

}  // namespace Product::UI
