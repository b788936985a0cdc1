/*
 * On each update, copies the name and description of the carousel's centre item into the two
 * texts.
 */
#include "economy/ui/CenterItemInfo.h"

#include "economy/ui/ShopButton.h"
#include "platform/canvas/Text.h"
#include "ui/ItemsList.h"

namespace Product::UI {

void CenterItemInfo::Update() {
    if (list == nullptr) return;
    auto* item = dynamic_cast<ShopButton*>(list->CenterItem());
    // With no centre item, or one that isn't a ShopButton, the last id and texts stay.
    if (item == nullptr) return;
    shownId_ = item->productId;
    if (nameText != nullptr) nameText->SetText(item->displayName);
    if (descriptionText != nullptr) descriptionText->SetText(item->displayDescription);
}

}  // namespace Product::UI
