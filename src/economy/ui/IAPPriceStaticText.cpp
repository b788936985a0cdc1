/*
 * Gives the price as text, preferring the store's own string. Awake works out the full product id
 * once, and GetText looks the price up again on each call.
 */
#include "economy/ui/IAPPriceStaticText.h"

#include <optional>

#include "economy/IAP.h"
#include "economy/Shop.h"
#include "utils/NumberText.h"

namespace Zelkor::InAppPurchase::UI {

std::string IAPPriceStaticText::PriceText(const std::string& productId) {
    return PriceText(productId, Shop::GetItemPriceInUSD(productId));
}

std::string IAPPriceStaticText::PriceText(const std::string& productId, float priceInUSD) {
    const std::optional<std::string> localized = IAP::GetLocalizedPriceString(productId);
    // An empty string from the store counts as no price and falls through to the dollar text.
    if (localized && !localized->empty()) {
        return *localized;
    }
    return "$" + Zelkor::Utils::NumberText::General(priceInUSD);
}

void IAPPriceStaticText::Awake() {
    // Set before the base Awake, so a GetText call made from there already finds the full id.
    productId = IAP::PrependGameNamespace(comZelkorGame);
    StaticText::Awake();
}

std::string IAPPriceStaticText::GetText() {
    return PriceText(productId);
}

}  // namespace Zelkor::InAppPurchase::UI
