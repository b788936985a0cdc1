/*
 * Draws the group only while its base class would and IAP reports no available store.
 */
#include "content/menus/StoreClosedNote.h"

#include "economy/IAP.h"

namespace Content::Menus {

bool StoreClosedNote::ShouldDraw() {
    return DrawableBase::ShouldDraw() && !Zelkor::InAppPurchase::IAP::IsAvailable();
}

}  // namespace Content::Menus
