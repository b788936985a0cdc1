/*
 * Checks how a shop resolves a product's dollar price: the component's own price is asked first,
 * and the static table of additional products answers where that gives 0. The test shop is filled
 * while its object is inactive; activation then moves additionalIAPs into the static table and
 * makes the shop the current instance. The table outlives the component, so lookups still work
 * once the object is destroyed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/Shop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

using Zelkor::InAppPurchase::Shop;

namespace {

// A shop whose own items are a fixed price list.
class PriceListShop : public Shop {
public:
    std::map<std::string, float> own;

protected:
    // An id that is not in the map gives 0, the same as a listed price of 0, so both fall back to
    // the additional products.
    float _GetItemPriceInUSD(const std::string& productId) const override {
        auto found = own.find(productId);
        return found == own.end() ? 0.0f : found->second;
    }
};

}  // namespace

TEST(Shop, OwnPricesComeFirstAndTheAdditionalProductsFillIn) {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("shop");
    object->SetActive(false);
    PriceListShop& shop = object->AddComponent<PriceListShop>();
    shop.own = {{"com.zelkor.mirkzal.gun", 1.5f}, {"com.zelkor.mirkzal.free", 0.0f}};
    shop.additionalIAPs = {{"doublecoins", 2.99f}, {"gun", 7.0f}, {"free", 3.0f}};
    EXPECT_FALSE(Shop::initialized());
    object->SetActive(true);

    EXPECT_TRUE(Shop::initialized());
    EXPECT_EQ(Shop::instance, &shop);
    // Entered by short name, the three products are found below by their full id.
    EXPECT_TRUE(shop.additionalIAPs.empty());
    EXPECT_EQ(Shop::additionalIAPPricesInUSD.size(), 3u);
    const std::pair<std::string, float> cases[] = {
        {"com.zelkor.mirkzal.gun", 1.5f},   // its own price
        {"com.zelkor.mirkzal.free", 3.0f},  // an own price of 0 falls back
        {"com.zelkor.mirkzal.doublecoins", 2.99f},
        {"com.zelkor.mirkzal.none", 0.0f},
    };
    for (const auto& [id, price] : cases) EXPECT_EQ(Shop::GetItemPriceInUSD(id), price) << id;

    // Gone, the shop answers from the additional products alone.
    Platform::GameObject::DestroyImmediate(object);
    EXPECT_FALSE(Shop::initialized());
    EXPECT_EQ(Shop::GetItemPriceInUSD("com.zelkor.mirkzal.doublecoins"), 2.99f);
    // The shop's own 1.5 hid this 7 while it existed.
    EXPECT_EQ(Shop::GetItemPriceInUSD("com.zelkor.mirkzal.gun"), 7.0f);
}
