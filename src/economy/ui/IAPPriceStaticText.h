#pragma once

#include <string>

#include "ui/StaticText.h"

namespace Zelkor::InAppPurchase::UI {

// The price of one store product: the store's price for the player's locale, or, when the
// store gives none, a dollar sign and the shop's US-dollar price ("$0.99").
class IAPPriceStaticText : public Zelkor::UI::StaticText {
public:
    // The product suffix, set in the template.
    std::string comZelkorGame;
    // Its full product id, worked out when created.
    std::string productId;

    // The price text of any full product id, as above.
    static std::string PriceText(const std::string& productId);
    // The store's localized price of the product, else "$" and `priceInUSD` in general
    // number format (0.99 gives "$0.99").
    static std::string PriceText(const std::string& productId, float priceInUSD);

    void Awake() override;
    std::string GetText() override;
};

}  // namespace Zelkor::InAppPurchase::UI
