/*
 * Drives one shop item from binding to purchase. Configure has the derived class bind the item,
 * then draws it as owned or for sale. A click selects an owned item or starts a store purchase,
 * and the outcome comes back through the event given to ListenTo, which leads to OnItemPurchased.
 */
#include "economy/ui/ShopButton.h"

#include "economy/ui/IAPPriceStaticText.h"

#include "economy/IAP.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "utils/NumberText.h"
#include "utils/ResourceUtils.h"

namespace Product::UI {

using Zelkor::InAppPurchase::IAP;

std::shared_ptr<const Platform::Sprite> ShopButton::Icon(const std::string& iconImage) {
    return Zelkor::Utils::ResourceUtils::GetImageInAtlas(ICONS_ATLAS, iconImage);
}

void ShopButton::Bind(const std::string& id, const std::string& name,
                      const std::string& description, const std::string& iconImage) {
    productId = id;
    displayName = name;
    displayDescription = description;
    if (itemImage != nullptr) itemImage->SetSprite(Icon(iconImage));
}

void ShopButton::Start() {
    if (auto* button = GetComponent<Platform::Button>()) {
        button->onClick().Add([this] { OnClick(); });
    }
    // Both buttons run the same OnClick, so ownership decides what happens whichever one is
    // pressed.
    if (buyButton != nullptr) {
        if (auto* button = buyButton->GetComponent<Platform::Button>()) {
            button->onClick().Add([this] { OnClick(); });
        }
    }
}

void ShopButton::Configure(int index) {
    // Must come first: the derived class fills in the id and texts that the lines below show.
    priceInUSD_ = _Configure(index);
    if (nameText != nullptr) nameText->SetText(displayName);
    if (descriptionText != nullptr) descriptionText->SetText(displayDescription);
    if (selected != nullptr) selected->SetActive(isSelected());
    if (isOwned()) {
        ItemOwned();
        return;
    }
    if (ownedMarker != nullptr) ownedMarker->SetActive(false);
    // Without a store nothing can be bought: the item shows only as not owned.
    ShowBuyButton(IAP::IsAvailable());
    if (priceText != nullptr) priceText->SetText(
        Zelkor::InAppPurchase::UI::IAPPriceStaticText::PriceText(productId, priceInUSD_));
    Tint(notOwnedColor);
}

void ShopButton::ItemOwned() {
    ShowBuyButton(false);
    if (ownedMarker != nullptr) ownedMarker->SetActive(true);
    Tint(Platform::Color::White());
}

void ShopButton::OnClick() {
    // No item is bound yet, so there is nothing to select or buy.
    if (productId.empty()) return;
    if (isOwned()) {
        ItemSelected();
    } else if (IAP::IsAvailable()) {
        IAP::Purchase(productId);
    }
}

void ShopButton::OnItemPurchased(const std::string& id) {
    // The event carries the id of whichever item was sold, so other items' ids are ignored.
    if (id.empty() || id != productId) return;
    ItemSelected();
    ItemOwned();
}

void ShopButton::ListenTo(Platform::Event<const std::string&>& event) {
    // A token of 0 means not subscribed. This check keeps a repeated call from adding a second
    // handler, which would select the item twice for one purchase.
    if (purchased_ != 0) return;
    purchased_ = event.Add([this](const std::string& id) { OnItemPurchased(id); });
}

void ShopButton::StopListening(Platform::Event<const std::string&>& event) {
    if (purchased_ == 0) return;
    // The token belongs to the event it came from, so pass the same event as to ListenTo.
    event.Remove(purchased_);
    purchased_ = 0;
}

void ShopButton::ShowBuyButton(bool shown) {
    if (buyButton != nullptr) buyButton->SetActive(shown);
}

void ShopButton::Tint(Platform::Color color) {
    if (itemImage == nullptr) return;
    // Keeps the picture's current alpha, so tinting doesn't undo a fade.
    color.a = itemImage->color().a;
    itemImage->SetColor(color);
}

}  // namespace Product::UI
