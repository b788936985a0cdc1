/*
 * Gives the carousel its length and starting position from the suit catalogue and the player
 * state.
 */
#include "economy/ui/SuitsList.h"

#include "economy/GameShop.h"
#include "state/GameState.h"

namespace Product::UI {

int SuitsList::GetItemsCount() {
    return GameShop::suitsConfig.Count();
}

int SuitsList::GetCurrentIndex() {
    const auto& state = Zelkor::GameState::instance;
    if (state == nullptr || !state->CurrentSuit) return 0;
    const int index = GameShop::suitsConfig.IndexOf(*state->CurrentSuit);
    // A negative index means the catalogue lacks the saved id.
    return index < 0 ? 0 : index;
}

}  // namespace Product::UI
