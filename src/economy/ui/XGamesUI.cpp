/*
 * Decides by the games count whether a group is drawn, on top of the base class's own condition.
 */
#include "economy/ui/XGamesUI.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

bool XGamesUI::IsMultiple(std::uint32_t games, std::uint32_t x) {
    // Zero is handled apart because a remainder by zero is undefined.
    return x == 0 ? games == 0 : games % x == 0;
}

bool XGamesUI::ShouldDraw() {
    const Zelkor::GameState* state = UIStateValues::State();
    const std::uint32_t games = state != nullptr ? state->Games : 0;
    // With x 3, 6 games draw the group when the flag is set, 7 when it is cleared.
    return DrawableBase::ShouldDraw() && IsMultiple(games, x) == showEveryXGames;
}

}  // namespace Product::UI
