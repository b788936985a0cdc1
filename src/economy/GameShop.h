#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/OrderedMap.h"
#include "collections/OrderedSet.h"
#include "economy/Shop.h"

namespace Product {

// The catalogue of the weapons and suits a player can own, and the economy's fixed
// numbers. Built when the shop component is created: its lists (read from the assets
// catalogue/weapons.json, catalogue/suits.json and catalogue/shop.json unless the paths are
// empty) become the static tables keyed by full product id, which live for the rest of
// the program and which the other parts read through the class.
class GameShop : public Zelkor::InAppPurchase::Shop {
public:
    struct WeaponConfig : IAPItemConfig {
        // Name of the weapon's icon picture in lists, offers and the lottery.
        std::string iconImage;
        std::string displayName;
        std::string displayDescription;
        // Key of the weapon's gameplay settings in the weapons configuration (its
        // WeaponsConfig::weaponTypes entry, which names the bullet it fires).
        std::string weaponConfigName;
        // The lottery and the gun offer may pick it.
        bool canWinInLottery = true;
    };

    struct SuitConfig : IAPItemConfig {
        // The player skeleton's skin for this suit.
        std::string skin;
        std::string iconImage;
        std::string displayName;
        std::string displayDescription;
    };

    // Product id suffixes of the weapon and suit every player owns from the start.
    static constexpr std::string_view STARTING_WEAPON = "normal";
    static constexpr std::string_view STARTING_SUIT = "suitnormal";

    // The reminder that the free gift is ready (local notification 1).
    static constexpr int GIFT_NOTIFICATION_ID = 1;
    static constexpr std::string_view GIFT_NOTIFICATION_TITLE = "Your gift is ready";
    static constexpr std::string_view GIFT_NOTIFICATION_TEXT = "Collect your gems!";

    // A request to remind the player of the gift, at a moment or after a delay; the
    // reminder has the id, title and text above, an empty info and keeps to the allowed
    // hours.
    struct GiftReminder {
        // Unix seconds; used when `inSeconds` is absent.
        double atUnixSeconds = 0;
        // Whole seconds from now.
        std::optional<int> inSeconds;
    };
    // Where gift reminders go: the notifications manager's scheduling, once it is there.
    // Empty: reminders are not kept.
    static std::function<void(const GiftReminder&)> scheduleGiftReminder;

    static constexpr const char* WEAPONS_ASSET = "catalogue/weapons.json";
    static constexpr const char* SUITS_ASSET = "catalogue/suits.json";
    static constexpr const char* SHOP_ASSET = "catalogue/shop.json";

    static GameShop* instance;

    // Scene values (read from the assets when created, unless the paths are empty).
    std::vector<WeaponConfig> weapons;
    std::vector<SuitConfig> suits;
    std::uint32_t _SPIN_PRICE = 0;
    std::uint32_t _GEMS_FOR_JOINED_FRIEND = 0;
    float _DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = 0;
    int MIN_GIFT_VALUE = 10;
    int MAX_GIFT_VALUE = 200;
    int FIRST_GIFT_AMOUNT = 100;
    // Minutes before the next free gift, by how many gifts were collected so far (the last
    // entry repeats).
    std::vector<float> freeGiftMinutes;
    std::string weaponsAsset = WEAPONS_ASSET;
    std::string suitsAsset = SUITS_ASSET;
    std::string shopAsset = SHOP_ASSET;

    // The tables, by full product id, in catalogue order.
    static Zelkor::Collections::OrderedMap<std::string, WeaponConfig> weaponsConfig;
    static Zelkor::Collections::OrderedSet<std::string> winnableWeapons;
    static Zelkor::Collections::OrderedMap<std::string, SuitConfig> suitsConfig;
    // Coins per lottery spin; per newly joined social-network friend; and the chance that
    // a placed sunstone becomes a big one for a player with double coins.
    static std::uint32_t SPIN_PRICE;
    static std::uint32_t GEMS_FOR_JOINED_FRIEND;
    static float DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE;
    // A weapon or suit was just won and the new-item badges are due.
    static bool haveNewGun;
    static bool haveNewSuit;

    // Readers of the catalogue files: each replaces the values it covers, or leaves them
    // all as they were and throws a Platform::FormatException naming the file and field.
    // The weapons must include STARTING_WEAPON and the suits STARTING_SUIT.
    void LoadWeapons(std::string_view text, const std::string& fileName);
    void LoadSuits(std::string_view text, const std::string& fileName);
    // Prices and gift amounts, the gift waiting times and the additional products.
    void LoadShop(std::string_view text, const std::string& fileName);
    // The three from the assets whose paths are set.
    void LoadCatalogueAssets();

    // prefix + suffix.
    static std::string ProductId(std::string_view suffix);
    // The catalogue entry of a full product id, or of a suffix; null when there is none.
    static const WeaponConfig* FindWeapon(const std::string& productId);
    static const WeaponConfig* FindWeaponBySuffix(std::string_view suffix);
    static const SuitConfig* FindSuit(const std::string& productId);
    static const SuitConfig* FindSuitBySuffix(std::string_view suffix);

    // A random winnable weapon the player does not own, or absent when there is none.
    static std::optional<std::string> SelectRandomNotOwnedWeapon();
    // How many owned weapons are winnable.
    static int CountOwnedWinnables();
    // Every winnable weapon is owned.
    static bool HasAllWinnables();
    // As many weapons are owned as the catalogue has.
    static bool HasAllWeapons();
    // The next free gift before doubling: FIRST_GIFT_AMOUNT for the first, then a random
    // multiple of 10 from MIN_GIFT_VALUE up to below MAX_GIFT_VALUE.
    static int GetFreeCoinsAmount();
    // The waiting time after the current number of collected gifts.
    static float GetMinutesToNextFreeCoins();
    // The free gift is ready: the player's FreeCoinsReadyTime is not later than now (false
    // without a player state).
    static bool HasFreeCoins();
    // Records one collected gift: one more collection, the next gift ready after its
    // waiting time from now, and a reminder for it when that wait is over 10 minutes.
    static void FreeCoinsCollected();

    // Reads the assets whose paths are set, then builds the tables (a repeated id keeps
    // its first place and takes the later config) and copies the prices into the statics.
    void Awake() override;
    // Reminds the player of the gift at its ready time.
    void Start() override;
    void OnDestroy() override;

protected:
    float _GetItemPriceInUSD(const std::string& productId) const override;

private:
    static const GameShop& Instance();
};

}  // namespace Product
