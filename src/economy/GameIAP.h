#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
    // Coins instead of a pack item the player already owns.
    static constexpr std::uint32_t STARTER_PACK_OWNED_ITEM_COINS = 100;
    // A grant waits for the player state and the shop this many times, a second of real
    // time apart, before it is given up and reported (its receipt grants it at the next
    // start).
    static constexpr int GRANT_TRIES = 5;
    static constexpr double GRANT_RETRY_SECONDS = 1;
    // The starter pack's contents (coins, weapon and suit suffixes).
    static constexpr const char* STARTER_PACK_ASSET = "catalogue/starter_pack.json";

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

    // Replaces the starter pack's values with those of the JSON text, or leaves them and
    // throws a Platform::FormatException naming `fileName` and the field.
    void LoadStarterPack(std::string_view text, const std::string& fileName);
    // The readable name of a product: the catalogue's display name of a weapon or suit,
    // "Double Gems", "Starter Pack", else the id.
    static std::string DisplayName(const std::string& productId);

    // Adds what the receipts hold and the state does not show; never takes anything away.
    void UpdatePurchasesInState() override;
    void GrantProduct(const std::string& productId) override;
    // The shop's further products other than the double gems and the starter pack (coin
    // packs) can be bought again; everything else is kept for good.
    bool IsConsumable(const std::string& productId) const override;
    bool IsReflectedInState(const std::string& productId) const override;

private:
    // One try of GrantProduct; `attempt` counts from 1.
    void TryGrant(const std::string& productId, int attempt);
    void Grant(const std::string& productId);
    // Adds the pack's weapons and suits not owned yet, each made current; how many were
    // owned already.
    std::uint32_t AddStarterPackItems();
};

}  // namespace Product::InAppPurchase
