/*
 * Connects a carousel item to the suit catalogue and the player state. _Configure binds the item
 * to a catalogue entry, and the resulting productId is what the ownership, selection and purchase
 * code work with.
 */
#include "economy/ui/SuitButton.h"

#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "state/GameState.h"

namespace Product::UI {

using InAppPurchase::GameIAP;

bool SuitButton::isSelected() const {
    const auto& state = Zelkor::GameState::instance;
    return state != nullptr && state->CurrentSuit == productId;
}

// Ownership is read from a static set, so it needs no live state instance, unlike the selection.
bool SuitButton::isOwned() const {
    return Zelkor::GameState::OwnedSuits.contains(productId);
}

float SuitButton::_Configure(int index) {
    // With three suits, indices 0 to 2 bind; -1 or 3 clears the item and gives price 0.
    if (index < 0 || index >= GameShop::suitsConfig.Count()) {
        Bind({}, {}, {}, {});
        return 0;
    }
    const std::string& id = GameShop::suitsConfig.GetAt(index);
    const GameShop::SuitConfig& suit = GameShop::suitsConfig.Get(id);
    Bind(id, suit.displayName, suit.displayDescription, suit.iconImage);
    return suit.priceInUSD;
}

void SuitButton::OnEnable() {
    ListenTo(GameIAP::OnSuitPurchased);
    GameShop::haveNewSuit = false;
}

void SuitButton::OnDisable() {
    StopListening(GameIAP::OnSuitPurchased);
}

void SuitButton::OnSelected() {
    if (Zelkor::GameState::instance != nullptr)
        Zelkor::GameState::instance->CurrentSuit = productId;
}

}  // namespace Product::UI
