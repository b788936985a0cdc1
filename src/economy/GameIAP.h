#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/IAP.h"
#include "platform/core/Event.h"

namespace Product::InAppPurchase {

// What each store product gives: catalogue weapons and suits, the double-gems upgrade
// ("doublecoins") and the starter pack ("starterpack"); announced through the events the
// shop screens listen to.
class GameIAP : public Zelkor::InAppPurchase::IAP {
public:
    static constexpr const char* DOUBLE_COINS = "doublecoins";
    static constexpr const char* STARTER_PACK = "starterpack";

    std::uint32_t STARTER_PACK_COINS = 0;
    std::vector<std::string> STARTER_PACK_GUNS_COMZELKORGAME;
    std::vector<std::string> STARTER_PACK_SUITS_COMZELKORGAME;

    static Platform::Event<> OnDoubleGemsPurchased;
    static Platform::Event<std::uint32_t> OnGemsPurchased;
    static Platform::Event<const std::string&> OnWeaponPurchased;
    static Platform::Event<const std::string&> OnSuitPurchased;
    static Platform::Event<> OnStarterPackPurchased;

    // Coins += amount, saved; announced when the game engine exists.
    static void GrantCoins(std::uint32_t amount);

    void UpdatePurchasesInState() override;
    void GrantProduct(const std::string& productId) override;
};

}  // namespace Product::InAppPurchase
