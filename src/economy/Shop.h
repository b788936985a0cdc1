#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"

namespace Zelkor::InAppPurchase {

// The base of the game's shop: the US-dollar prices of every sellable product. The game's
// shop knows its own items (weapons, suits); this base adds the products that are
// neither, such as the double-coins upgrade and the starter pack.
class Shop : public Platform::Component {
public:
    // One sellable item.
    struct IAPItemConfig {
        // The product id suffix.
        std::string comZelkorGame;
        // Shown when the store gives no localized price.
        float priceInUSD = 0;
    };

    // The shop, set when it is created.
    static Shop* instance;
    // Further products that are neither weapons nor suits (scene values); dropped once
    // their prices are in `additionalIAPPricesInUSD`.
    std::vector<IAPItemConfig> additionalIAPs;
    // Full product id -> price, from `additionalIAPs`.
    static std::unordered_map<std::string, float> additionalIAPPricesInUSD;

    // A shop exists.
    static bool initialized();
    // The US-dollar price of any product: the shop's own item price, else the additional
    // product's; 0 for an id that names no product.
    static float GetItemPriceInUSD(const std::string& productId);

    // Publishes `instance` and rebuilds `additionalIAPPricesInUSD` from `additionalIAPs`.
    void Awake() override;
    void OnDestroy() override;

protected:
    // The price of one of the shop's own items, 0 when the id names none.
    virtual float _GetItemPriceInUSD(const std::string& productId) const = 0;
};

}  // namespace Zelkor::InAppPurchase
