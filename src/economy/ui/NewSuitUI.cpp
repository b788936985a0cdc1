/*
 * Checks the shared flag, which NewSuitSetter writes, against its own setting.
 */
#include "economy/ui/NewSuitUI.h"

#include "economy/GameShop.h"

namespace Product::UI {

bool NewSuitUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && GameShop::haveNewSuit == showIfHaveNewSuit;
}

}  // namespace Product::UI
