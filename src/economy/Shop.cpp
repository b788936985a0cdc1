/*
 * Keeps the dollar prices of the additional products and answers price queries for all products,
 * asking the derived shop first through a virtual call. The price table is static and is refilled
 * whenever a shop awakens.
 */
#include "economy/Shop.h"

#include "economy/IAPConfig.h"

namespace Zelkor::InAppPurchase {

Shop* Shop::instance = nullptr;
std::unordered_map<std::string, float> Shop::additionalIAPPricesInUSD;

bool Shop::initialized() {
    return instance != nullptr;
}

float Shop::GetItemPriceInUSD(const std::string& productId) {
    const float own = instance != nullptr ? instance->_GetItemPriceInUSD(productId) : 0.0f;
    // An own price of 0 can mean an unknown id, so the additional products get a try. They are
    // found even when no shop exists.
    if (own <= 0) {
        auto found = additionalIAPPricesInUSD.find(productId);
        if (found != additionalIAPPricesInUSD.end()) return found->second;
    }
    return own;
}

void Shop::Awake() {
    instance = this;
    additionalIAPPricesInUSD.clear();
    for (const IAPItemConfig& item : additionalIAPs) {
        additionalIAPPricesInUSD[std::string(IAPConfig::NAMESPACE_PREFIX) + item.comZelkorGame] =
            item.priceInUSD;
    }
    additionalIAPs.clear();
}

void Shop::OnDestroy() {
    // A shop that awakened later keeps its registration.
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::InAppPurchase
