/*
 * Gives the carousel its length and starting position from the weapon catalogue and the player
 * state.
 */
#include "economy/ui/WeaponsList.h"

#include "economy/GameShop.h"
#include "state/GameState.h"

namespace Product::UI {

int WeaponsList::GetItemsCount() {
    return GameShop::weaponsConfig.Count();
}

int WeaponsList::GetCurrentIndex() {
    const auto& state = Zelkor::GameState::instance;
    if (state == nullptr || !state->CurrentWeapon) return 0;
    const int index = GameShop::weaponsConfig.IndexOf(*state->CurrentWeapon);
    // A negative index means the catalogue lacks the saved id.
    return index < 0 ? 0 : index;
}

}  // namespace Product::UI
