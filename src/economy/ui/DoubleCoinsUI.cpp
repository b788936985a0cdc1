#include "economy/ui/DoubleCoinsUI.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

bool DoubleCoinsUI::ShouldDraw() {
    const Zelkor::GameState* state = UIStateValues::State();
    const bool doubleCoins = state != nullptr && state->DoubleCoins;
    return DrawableBase::ShouldDraw() && doubleCoins == showIfHasDoubleCoins;
}

}  // namespace Product::UI
