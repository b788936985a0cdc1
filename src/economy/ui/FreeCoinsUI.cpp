#include "economy/ui/FreeCoinsUI.h"

#include "economy/GameShop.h"

namespace Product::UI {

bool FreeCoinsUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && GameShop::HasFreeCoins() == showIfHasFreeCoins;
}

void FreeCoinsUI::Awake() {
    DrawableBase::Awake();
    // Found when created rather than before the first frame: a group that its first
    // drawing hides at once would never get to its first frame, and would miss the timeout
    // that is to show it.
    redraw_.Watch(gameObject());
}

void FreeCoinsUI::OnDestroy() {
    redraw_.Stop();
}

}  // namespace Product::UI
