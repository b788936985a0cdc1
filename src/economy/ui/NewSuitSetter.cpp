/*
 * Writes the shared flag that NewSuitUI and NewItemUI read.
 */
#include "economy/ui/NewSuitSetter.h"

#include "economy/GameShop.h"

namespace Product::UI {

void NewSuitSetter::OnDraw() {
    GameShop::haveNewSuit = setToTrue;
}

}  // namespace Product::UI
