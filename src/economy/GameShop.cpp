/*
 * Turns three JSON catalogue files into the shop's runtime data and answers questions about it.
 * The readers check a whole file into local values before touching the component's members; Awake
 * then moves the weapon and suit lists into static tables keyed by full product id and copies the
 * prices into statics. Lookups and lottery picks need only those tables and the player's owned
 * weapons. The free gift amount and waiting time also need the live component and a player state,
 * and they throw when either is absent.
 */
#include "economy/GameShop.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include <nlohmann/json.hpp>

#include "economy/IAPConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/render/RenderJson.h"
#include "platform/storage/Assets.h"
#include "state/GameState.h"
#include "utils/RandomUtils.h"
#include "utils/TimeUtils.h"

namespace Product {

using Platform::RenderJson;
using Zelkor::InAppPurchase::IAPConfig;

GameShop* GameShop::instance = nullptr;
Zelkor::Collections::OrderedMap<std::string, GameShop::WeaponConfig> GameShop::weaponsConfig;
Zelkor::Collections::OrderedSet<std::string> GameShop::winnableWeapons;
Zelkor::Collections::OrderedMap<std::string, GameShop::SuitConfig> GameShop::suitsConfig;
std::uint32_t GameShop::SPIN_PRICE = 0;
std::uint32_t GameShop::GEMS_FOR_JOINED_FRIEND = 0;
float GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = 0;
bool GameShop::haveNewGun = false;
bool GameShop::haveNewSuit = false;
std::function<void(const GameShop::GiftReminder&)> GameShop::scheduleGiftReminder;

namespace {

// Used for error messages only; the asset itself is read by its unchanged path. With no asset
// folder set, the message shows the bare asset path.
std::string AssetFileName(const std::string& assetPath) {
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

// The root object of a catalogue file, whose keys must all be known.
nlohmann::json Root(std::string_view text, const std::string& fileName,
                    std::initializer_list<std::string_view> keys) {
    nlohmann::json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    RenderJson::CheckKeys(root, keys, fileName + ": ");
    return root;
}

// The returned reference points into `object`, so the parsed root has to outlive it.
const nlohmann::json& RequireArray(const nlohmann::json& object, std::string_view key,
                                   const std::string& where) {
    const nlohmann::json& value = RenderJson::Require(object, key, where);
    RenderJson::RequireArray(value, RenderJson::Path(where, key));
    return value;
}

// `mayBeEmpty` lifts only the check on the text: the key must still be present and hold a string.
// The descriptions use it, so an item without one has to say so with "".
std::string RequiredString(const nlohmann::json& object, std::string_view key,
                           const std::string& where, bool mayBeEmpty = false) {
    const std::string at = RenderJson::Path(where, key);
    std::string text = RenderJson::String(RenderJson::Require(object, key, where), at);
    if (!mayBeEmpty && text.empty()) RenderJson::Fail(at, "must not be empty");
    return text;
}

// Zero is accepted, which lets an item that is not sold for money carry a price; only a negative
// number is refused.
float Price(const nlohmann::json& object, const std::string& where) {
    const std::string at = RenderJson::Path(where, "priceInUSD");
    const float price = RenderJson::Number(RenderJson::Require(object, "priceInUSD", where), at);
    if (price < 0) RenderJson::Fail(at, "must not be negative");
    return price;
}

// A product id suffix: lowercase letters, digits, '_' and '.', without the prefix.
std::string Suffix(const nlohmann::json& object, const std::string& where) {
    const std::string at = RenderJson::Path(where, "comZelkorGame");
    std::string suffix = RequiredString(object, "comZelkorGame", where);
    // Checked ahead of the letters, because a full id could consist of allowed characters only and
    // ProductId would then put the prefix on twice.
    if (suffix.starts_with(IAPConfig::NAMESPACE_PREFIX)) {
        RenderJson::Fail(at, "\"" + suffix + "\" is a full product id; give only the suffix");
    }
    // The explicit ranges keep the test independent of the locale. An empty suffix does not get
    // this far, since RequiredString refuses it.
    for (char c : suffix) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) {
            RenderJson::Fail(at, "\"" + suffix +
                                     "\" is not a product id suffix (lowercase letters, "
                                     "digits, '_' and '.')");
        }
    }
    return suffix;
}

std::uint32_t Count(const nlohmann::json& object, std::string_view key, const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const int value = RenderJson::Integer(RenderJson::Require(object, key, where), at);
    // Must come before the cast: -1 would turn into 4294967295 as an unsigned 32-bit value.
    if (value < 0) RenderJson::Fail(at, "must not be negative");
    return static_cast<std::uint32_t>(value);
}

// Works for both lists because weapons and suits keep their suffix in the same field. It compares
// bare suffixes, so it is given the list as read, without the prefix that Awake adds for the table
// keys.
template <class Config>
void RequireStartingItem(const std::vector<Config>& items, std::string_view suffix,
                         const std::string& at) {
    const bool present = std::any_of(items.begin(), items.end(), [&](const Config& item) {
        return item.comZelkorGame == suffix;
    });
    if (!present) {
        RenderJson::Fail(at, "the starting item \"" + std::string(suffix) + "\" is missing");
    }
}

// For callers that cannot go on without a player. Start and HasFreeCoins test GameState::instance
// themselves, as a missing state is an ordinary case there.
Zelkor::GameState& State() {
    if (!Zelkor::GameState::instance) {
        throw Platform::NullValueException("There is no player state to read ownership from.");
    }
    return *Zelkor::GameState::instance;
}

}  // namespace

// Entries are collected in a local list and `weapons` is replaced in the last step, so an
// exception at any entry leaves the earlier list whole. Repeated suffixes are not refused here;
// Awake settles them when it builds the table. The static tables do not change until then.
void GameShop::LoadWeapons(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = Root(text, fileName, {"weapons"});
    const std::string where = fileName + ": ";
    const std::string listAt = RenderJson::Path(where, "weapons");
    // Refers into `root`, which therefore stays a named local for the whole loop.
    const nlohmann::json& list = RequireArray(root, "weapons", where);
    std::vector<WeaponConfig> loaded;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = RenderJson::Path(listAt, i);
        const nlohmann::json& entry = list[i];
        RenderJson::RequireObject(entry, at);
        RenderJson::CheckKeys(entry,
                              {"comZelkorGame", "priceInUSD", "iconImage", "displayName",
                               "displayDescription", "weaponConfigName", "canWinInLottery"},
                              at);
        WeaponConfig weapon;
        weapon.comZelkorGame = Suffix(entry, at);
        weapon.priceInUSD = Price(entry, at);
        weapon.iconImage = RequiredString(entry, "iconImage", at);
        weapon.displayName = RequiredString(entry, "displayName", at);
        weapon.displayDescription = RequiredString(entry, "displayDescription", at, true);
        weapon.weaponConfigName = RequiredString(entry, "weaponConfigName", at);
        // The only optional field of a weapon: leaving it out makes the weapon winnable.
        weapon.canWinInLottery = RenderJson::BooleanOr(entry, "canWinInLottery", true, at);
        loaded.push_back(std::move(weapon));
    }
    // Has to run before the move below, both to keep the old list on failure and because `loaded`
    // is given away there.
    RequireStartingItem(loaded, STARTING_WEAPON, listAt);
    weapons = std::move(loaded);
}

// Follows the same steps as LoadWeapons, with the same guarantee that `suits` changes only after
// the whole file has passed. All six fields of a suit are required, and only the description may
// be empty.
void GameShop::LoadSuits(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = Root(text, fileName, {"suits"});
    const std::string where = fileName + ": ";
    const std::string listAt = RenderJson::Path(where, "suits");
    const nlohmann::json& list = RequireArray(root, "suits", where);
    std::vector<SuitConfig> loaded;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = RenderJson::Path(listAt, i);
        const nlohmann::json& entry = list[i];
        RenderJson::RequireObject(entry, at);
        RenderJson::CheckKeys(entry,
                              {"comZelkorGame", "priceInUSD", "skin", "iconImage", "displayName",
                               "displayDescription"},
                              at);
        SuitConfig suit;
        suit.comZelkorGame = Suffix(entry, at);
        suit.priceInUSD = Price(entry, at);
        suit.skin = RequiredString(entry, "skin", at);
        suit.iconImage = RequiredString(entry, "iconImage", at);
        suit.displayName = RequiredString(entry, "displayName", at);
        suit.displayDescription = RequiredString(entry, "displayDescription", at, true);
        loaded.push_back(std::move(suit));
    }
    RequireStartingItem(loaded, STARTING_SUIT, listAt);
    suits = std::move(loaded);
}

// Works in two phases: everything is read and checked into locals first, and the members are
// assigned together at the end. A mistake in the last additional product thus leaves even the spin
// price as it was.
void GameShop::LoadShop(std::string_view text, const std::string& fileName) {
    const nlohmann::json root =
        Root(text, fileName,
             {"SPIN_PRICE", "GEMS_FOR_JOINED_FRIEND", "DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE",
              "MIN_GIFT_VALUE", "MAX_GIFT_VALUE", "FIRST_GIFT_AMOUNT", "freeGiftMinutes",
              "additionalIAPs"});
    const std::string where = fileName + ": ";

    const std::uint32_t spinPrice = Count(root, "SPIN_PRICE", where);
    const std::uint32_t gemsPerFriend = Count(root, "GEMS_FOR_JOINED_FRIEND", where);
    const std::string chanceAt = RenderJson::Path(where, "DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE");
    const float chance = RenderJson::Number(
        RenderJson::Require(root, "DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE", where), chanceAt);
    if (chance < 0 || chance > 1) RenderJson::Fail(chanceAt, "must be a chance from 0 to 1");

    // Unlike the prices above, these three may be left out; the fallbacks equal the members'
    // initial values in the class.
    const int minGift = RenderJson::IntegerOr(root, "MIN_GIFT_VALUE", 10, where);
    const int maxGift = RenderJson::IntegerOr(root, "MAX_GIFT_VALUE", 200, where);
    const int firstGift = RenderJson::IntegerOr(root, "FIRST_GIFT_AMOUNT", 100, where);
    if (minGift < 0)
        RenderJson::Fail(RenderJson::Path(where, "MIN_GIFT_VALUE"), "must not be negative");
    // GetFreeCoinsAmount draws in steps of ten, so the tens are compared and not the raw values.
    // 10 and 19 both give 1 and are refused, as no step lies between them; 10 and 20 give 1 and 2,
    // which leaves the gift of 10.
    if (maxGift / 10 <= minGift / 10) {
        RenderJson::Fail(RenderJson::Path(where, "MAX_GIFT_VALUE"),
                         "must leave at least one multiple of 10 from MIN_GIFT_VALUE up to "
                         "below it");
    }
    if (firstGift < 0) {
        RenderJson::Fail(RenderJson::Path(where, "FIRST_GIFT_AMOUNT"), "must not be negative");
    }

    const std::string minutesAt = RenderJson::Path(where, "freeGiftMinutes");
    const nlohmann::json& minutesJson = RequireArray(root, "freeGiftMinutes", where);
    // GetMinutesToNextFreeCoins repeats the last entry for later gifts, so there must be a last
    // entry.
    if (minutesJson.empty()) RenderJson::Fail(minutesAt, "needs at least one waiting time");
    std::vector<float> minutes;
    for (std::size_t i = 0; i < minutesJson.size(); ++i) {
        const std::string at = RenderJson::Path(minutesAt, i);
        const float m = RenderJson::Number(minutesJson[i], at);
        if (m < 0) RenderJson::Fail(at, "must not be negative");
        minutes.push_back(m);
    }

    // The list must be present but may be empty, in contrast to the waiting times. Its entries
    // carry only a suffix and a price and do not enter the weapon or suit tables.
    const std::string extrasAt = RenderJson::Path(where, "additionalIAPs");
    const nlohmann::json& extrasJson = RequireArray(root, "additionalIAPs", where);
    std::vector<IAPItemConfig> extras;
    for (std::size_t i = 0; i < extrasJson.size(); ++i) {
        const std::string at = RenderJson::Path(extrasAt, i);
        const nlohmann::json& entry = extrasJson[i];
        RenderJson::RequireObject(entry, at);
        RenderJson::CheckKeys(entry, {"comZelkorGame", "priceInUSD"}, at);
        extras.push_back({Suffix(entry, at), Price(entry, at)});
    }

    // No check follows from here on, so these members change as one set. The statics of similar
    // name keep their values until Awake copies them.
    _SPIN_PRICE = spinPrice;
    _GEMS_FOR_JOINED_FRIEND = gemsPerFriend;
    _DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = chance;
    MIN_GIFT_VALUE = minGift;
    MAX_GIFT_VALUE = maxGift;
    FIRST_GIFT_AMOUNT = firstGift;
    freeGiftMinutes = std::move(minutes);
    additionalIAPs = std::move(extras);
}

// An empty path skips its file and keeps the values already set on the component. Each file takes
// effect on its own: when the suits file fails, the weapons read before it stay replaced.
void GameShop::LoadCatalogueAssets() {
    if (!weaponsAsset.empty()) {
        LoadWeapons(Platform::Assets::Read(weaponsAsset), AssetFileName(weaponsAsset));
    }
    if (!suitsAsset.empty())
        LoadSuits(Platform::Assets::Read(suitsAsset), AssetFileName(suitsAsset));
    if (!shopAsset.empty()) LoadShop(Platform::Assets::Read(shopAsset), AssetFileName(shopAsset));
}

// The assets come first, so a faulty file throws before `instance` or the static tables are
// touched.
void GameShop::Awake() {
    LoadCatalogueAssets();
    Shop::Awake();
    instance = this;

    // The tables are static and outlive the component, so they may still hold the entries of an
    // earlier shop.
    weaponsConfig.Clear();
    winnableWeapons.Clear();
    for (WeaponConfig& weapon : weapons) {
        // The id and the lottery flag are taken before the move, which empties the weapon's
        // strings. The table key is the full id, while the stored config keeps the bare suffix.
        std::string id = ProductId(weapon.comZelkorGame);
        if (weapon.canWinInLottery) winnableWeapons.AddIfNotContains(id);
        weaponsConfig.Add(id, std::move(weapon));
    }
    suitsConfig.Clear();
    for (SuitConfig& suit : suits) {
        std::string id = ProductId(suit.comZelkorGame);
        suitsConfig.Add(id, std::move(suit));
    }
    // The entries left in these lists have been moved from; the tables now own the contents.
    weapons.clear();
    suits.clear();

    SPIN_PRICE = _SPIN_PRICE;
    GEMS_FOR_JOINED_FRIEND = _GEMS_FOR_JOINED_FRIEND;
    DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = _DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE;
}

void GameShop::Start() {
    // Both the scheduler and the player state are optional, and without either no reminder is
    // requested. The stored ready time is passed as an absolute moment, so `inSeconds` stays
    // absent.
    if (scheduleGiftReminder && Zelkor::GameState::instance) {
        scheduleGiftReminder({Zelkor::GameState::instance->FreeCoinsReadyTime, std::nullopt});
    }
}

void GameShop::OnDestroy() {
    // Only the current shop clears the pointer, so destroying an older component does not
    // unregister its successor. The static tables are left in place and remain readable.
    if (instance == this) instance = nullptr;
    Shop::OnDestroy();
}

// Needed for the gift values and waiting times, which live on the component and have no static
// copy.
const GameShop& GameShop::Instance() {
    if (instance == nullptr) {
        throw Platform::InvalidOperationException("There is no shop (GameShop).");
    }
    return *instance;
}

// Adds the prefix without looking for one already there, so it must be given a bare suffix.
std::string GameShop::ProductId(std::string_view suffix) {
    std::string id(IAPConfig::NAMESPACE_PREFIX);
    id += suffix;
    return id;
}

// The pointer leads into the static table, so it must not be kept across another Awake, which
// clears and refills that table.
const GameShop::WeaponConfig* GameShop::FindWeapon(const std::string& productId) {
    return weaponsConfig.Contains(productId) ? &weaponsConfig.Get(productId) : nullptr;
}

const GameShop::WeaponConfig* GameShop::FindWeaponBySuffix(std::string_view suffix) {
    return FindWeapon(ProductId(suffix));
}

const GameShop::SuitConfig* GameShop::FindSuit(const std::string& productId) {
    return suitsConfig.Contains(productId) ? &suitsConfig.Get(productId) : nullptr;
}

const GameShop::SuitConfig* GameShop::FindSuitBySuffix(std::string_view suffix) {
    return FindSuit(ProductId(suffix));
}

// Weapons are searched before suits. 0 also stands for an id in neither table, so it does not
// prove that an item is free; the additional products are not searched here.
float GameShop::_GetItemPriceInUSD(const std::string& productId) const {
    if (const WeaponConfig* weapon = FindWeapon(productId)) return weapon->priceInUSD;
    if (const SuitConfig* suit = FindSuit(productId)) return suit->priceInUSD;
    return 0;
}

// Owned weapons that the lottery cannot give are passed over, so the result can be compared with
// the size of `winnableWeapons`.
int GameShop::CountOwnedWinnables() {
    int count = 0;
    for (const std::string& id : Zelkor::GameState::OwnedWeapons) {
        if (winnableWeapons.Contains(id)) ++count;
    }
    return count;
}

bool GameShop::HasAllWinnables() {
    // Also true when no weapon is winnable, since both counts are then 0.
    return CountOwnedWinnables() == winnableWeapons.Count();
}

bool GameShop::HasAllWeapons() {
    return static_cast<std::size_t>(weaponsConfig.Count()) ==
           Zelkor::GameState::OwnedWeapons.size();
}

std::optional<std::string> GameShop::SelectRandomNotOwnedWeapon() {
    const int notOwned = winnableWeapons.Count() - CountOwnedWinnables();
    if (notOwned <= 0) return std::nullopt;
    // `n` says how many weapons still to be won are passed over before one is taken. With winnable
    // A, B, C, D and B owned, `notOwned` is 3; for n = 1 the loop passes A, skips B without
    // counting it and returns C.
    int n = Platform::Random::Range(0, notOwned);
    for (const std::string& id : winnableWeapons) {
        if (Zelkor::GameState::OwnedWeapons.contains(id)) continue;
        if (n == 0) return id;
        --n;
    }
    return std::nullopt;
}

int GameShop::GetFreeCoinsAmount() {
    const GameShop& shop = Instance();
    // The first gift is fixed and involves no draw. The count goes up only in FreeCoinsCollected,
    // so asking again before collecting gives the same amount.
    if (State().FreeCoinsCollectedTimes == 0) return shop.FIRST_GIFT_AMOUNT;
    // Drawing in tens and multiplying back keeps gifts at multiples of 10: limits of 10 and 200
    // become 1 and 20, and a draw of 7 gives 70. The clamp to 0 keeps a negative value set
    // directly on the component from wrapping in the unsigned cast.
    const auto low = static_cast<std::uint32_t>(std::max(0, shop.MIN_GIFT_VALUE / 10));
    const auto high = static_cast<std::uint32_t>(std::max(0, shop.MAX_GIFT_VALUE / 10));
    return 10 * static_cast<int>(Zelkor::Utils::RandomUtils::Range(low, high));
}

float GameShop::GetMinutesToNextFreeCoins() {
    const GameShop& shop = Instance();
    // LoadShop refuses an empty list, but a shop with an empty asset path may never have been
    // given one. Without this check `size() - 1` below would wrap around.
    if (shop.freeGiftMinutes.empty()) {
        throw Platform::InvalidOperationException("The shop has no free gift waiting times.");
    }
    // With three entries, counts 0, 1 and 2 use their own entry, and any higher count uses index
    // 2.
    const std::size_t index =
        std::min<std::size_t>(State().FreeCoinsCollectedTimes, shop.freeGiftMinutes.size() - 1);
    return shop.freeGiftMinutes[index];
}

bool GameShop::HasFreeCoins() {
    // Reads the instance directly and not through State(), so that a missing player means no gift
    // and not an exception.
    const std::shared_ptr<Zelkor::GameState>& state = Zelkor::GameState::instance;
    return state && state->FreeCoinsReadyTime <= Zelkor::Utils::TimeUtils::NowUnixTimestamp();
}

void GameShop::FreeCoinsCollected() {
    Zelkor::GameState& state = State();
    // Raised before the waiting time is looked up, so the wait belongs to the new count:
    // collecting the first gift uses index 1, or the last entry of a shorter list.
    ++state.FreeCoinsCollectedTimes;
    const float minutes = GetMinutesToNextFreeCoins();
    state.FreeCoinsReadyTime = Zelkor::Utils::TimeUtils::ConvertToUnixTimestamp(
        Platform::WallClock::UtcNow().AddSeconds(static_cast<double>(minutes) * 60));
    // Shorter waits are over before a reminder would be of use.
    if (minutes > 10 && scheduleGiftReminder) {
        // The delay is given in whole seconds, so 30 minutes become 1800; `atUnixSeconds` is
        // ignored when a delay is present. A wait of exactly 10 minutes gets no reminder.
        scheduleGiftReminder({0, static_cast<int>(minutes * 60)});
    }
}

}  // namespace Product
