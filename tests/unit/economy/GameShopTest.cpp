/*
 * Checks the shop from its catalogue files to the questions the game asks of it: lookups, prices,
 * lottery picks, free gifts and gift reminders. A shop starts as lists on an inactive component,
 * filled in code or read from the assets; activation turns the lists into static tables, and the
 * static functions answer from those, from the owned sets and from the GameState. Most tests
 * therefore make a shop first, then change ownership or the gift counters and ask again. The
 * loading tests call the loaders directly on a shop that is not active, to see their errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/GameShop.h"
#include "economy/IAPConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Assets.h"
#include "platform/time/WallClock.h"
#include "state/GameState.h"
#include "support/TempDir.h"

using Product::GameShop;
using Zelkor::GameState;

namespace {

// Written out here rather than taken from the shop, so that a change of the product's own prefix
// shows up as a failure.
const std::string kPrefix = "com.zelkor.mirkzal.";

// Builds a weapon whose other fields follow from its suffix: "laser" gets the settings name
// "laserConfig" and, when no name is given, the display name "laser".
GameShop::WeaponConfig Weapon(const std::string& suffix, float price, bool winnable = true,
                              const std::string& name = "") {
    GameShop::WeaponConfig weapon;
    weapon.comZelkorGame = suffix;
    weapon.priceInUSD = price;
    weapon.displayName = name.empty() ? suffix : name;
    weapon.weaponConfigName = suffix + "Config";
    weapon.canWinInLottery = winnable;
    return weapon;
}

GameShop::SuitConfig Suit(const std::string& suffix, float price, const std::string& skin) {
    GameShop::SuitConfig suit;
    suit.comZelkorGame = suffix;
    suit.priceInUSD = price;
    suit.skin = skin;
    return suit;
}

// A runtime and a fresh player who owns nothing; shops made in code or from the assets.
class GameShopTest : public ::testing::Test {
protected:
    GameShopTest() {
        // The owned sets are static, so they are emptied before and after each test; otherwise the
        // counts of owned items would depend on the order of the tests.
        GameState::OwnedWeapons.clear();
        GameState::OwnedSuits.clear();
        Platform::Random::Seed(99);
    }
    ~GameShopTest() override {
        GameState::OwnedWeapons.clear();
        GameState::OwnedSuits.clear();
    }

    // A shop with the given lists (nothing read from the assets).
    GameShop& Shop(std::vector<GameShop::WeaponConfig> weapons,
                   std::vector<GameShop::SuitConfig> suits = {},
                   std::vector<GameShop::IAPItemConfig> extras = {}) {
        Platform::GameObject* object = Platform::GameObject::Create("shop");
        // Kept inactive until the end: the tables are built when the object is activated, and
        // lists filled in later would not be in them.
        object->SetActive(false);
        GameShop& shop = object->AddComponent<GameShop>();
        shop.weaponsAsset.clear();
        shop.suitsAsset.clear();
        shop.shopAsset.clear();
        shop.weapons = std::move(weapons);
        shop.suits = std::move(suits);
        shop.additionalIAPs = std::move(extras);
        // The fields with a leading underscore belong to this shop; activation copies them to the
        // statics of the same name without it, which the game reads.
        shop._SPIN_PRICE = 300;
        shop._GEMS_FOR_JOINED_FRIEND = 25;
        shop._DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE = 0.25f;
        // Indexed by the number of gifts already collected: 5 minutes at none, 30 after one, 10.5
        // after two. Counts past the end use the last entry.
        shop.freeGiftMinutes = {5, 30, 10.5f};
        object->SetActive(true);
        return shop;
    }
    // The object is active from the start, so the catalogue is read and the tables are built
    // before AddComponent returns.
    GameShop& ShippedShop() {
        return Platform::GameObject::Create("shop")->AddComponent<GameShop>();
    }
    // Adds to the owned weapons only, by full id, and does not ask whether the catalogue has such
    // a weapon.
    static void Own(const std::string& suffix) { GameState::OwnedWeapons.insert(kPrefix + suffix); }

    Platform::Runtime runtime;
    std::shared_ptr<GameState> state = GameState::Create();
};

// Lists the keys by position, so a comparison checks the order of the table as well as its
// content.
std::vector<std::string> Keys(
    const Zelkor::Collections::OrderedMap<std::string, GameShop::WeaponConfig>& map) {
    std::vector<std::string> keys;
    for (int i = 0; i < map.Count(); ++i) keys.push_back(map.GetAt(i));
    return keys;
}

}  // namespace

TEST_F(GameShopTest, BuildingKeysTheTablesByFullIdInOrderAndCopiesTheStatics) {
    GameShop& shop =
        Shop({Weapon("normal", 0, false), Weapon("laser", 1.99f), Weapon("bomb", 2.99f)},
             {Suit("suitnormal", 0, "Player1"), Suit("suitgold", 4.99f, "Gold")});
    // The shop registers itself both under its own type and under the general store's Shop, and
    // code may reach it through either.
    EXPECT_EQ(GameShop::instance, &shop);
    EXPECT_EQ(Zelkor::InAppPurchase::Shop::instance, &shop);
    EXPECT_TRUE(GameShop::initialized());
    EXPECT_EQ(Keys(GameShop::weaponsConfig),
              (std::vector<std::string>{kPrefix + "normal", kPrefix + "laser", kPrefix + "bomb"}));
    // Of the three weapons "normal" is made not winnable, which leaves the laser and the bomb.
    EXPECT_EQ(GameShop::winnableWeapons.Count(), 2);
    EXPECT_FALSE(GameShop::winnableWeapons.Contains(kPrefix + "normal"));
    EXPECT_EQ(GameShop::suitsConfig.Count(), 2);
    EXPECT_EQ(GameShop::suitsConfig.Get(kPrefix + "suitgold").skin, "Gold");
    // The lists are moved into the tables, so after activation the tables are the only place to
    // look for an item.
    EXPECT_TRUE(shop.weapons.empty());
    EXPECT_TRUE(shop.suits.empty());
    EXPECT_EQ(GameShop::SPIN_PRICE, 300u);
    EXPECT_EQ(GameShop::GEMS_FOR_JOINED_FRIEND, 25u);
    EXPECT_EQ(GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE, 0.25f);
}

TEST_F(GameShopTest, RepeatedWeaponCountsOnceAtItsFirstPlaceWithTheLaterConfig) {
    // The laser comes at index 1 and again at index 3. The table keeps the first position but the
    // second entry's values, so the price is 3 and the name "New".
    Shop({Weapon("normal", 0, false), Weapon("laser", 1, true, "Old"), Weapon("bomb", 2),
          Weapon("laser", 3, false, "New")});
    EXPECT_EQ(Keys(GameShop::weaponsConfig),
              (std::vector<std::string>{kPrefix + "normal", kPrefix + "laser", kPrefix + "bomb"}));
    EXPECT_EQ(GameShop::FindWeapon(kPrefix + "laser")->displayName, "New");
    EXPECT_EQ(GameShop::FindWeapon(kPrefix + "laser")->priceInUSD, 3.0f);
    // Winnable once, and still winnable: the later copy does not take it out.
    EXPECT_EQ(GameShop::winnableWeapons.Count(), 2);
    EXPECT_TRUE(GameShop::winnableWeapons.Contains(kPrefix + "laser"));
}

TEST_F(GameShopTest, LookupsBySuffixAndFullIdAndPrices) {
    // The extra "laser" at 9.0 repeats a weapon on purpose, to see which of the two prices is
    // found.
    Shop({Weapon("normal", 0, false), Weapon("laser", 1.99f)},
         {Suit("suitnormal", 0, "Player1"), Suit("suitgold", 4.99f, "Gold")},
         {{"doublecoins", 2.99f}, {"starterpack", 4.99f}, {"laser", 9.0f}});
    EXPECT_EQ(GameShop::ProductId("laser"), kPrefix + "laser");
    // Ties the prefix written in this file to the product's constant; the expected ids in the
    // other tests rest on the two being equal.
    EXPECT_EQ(std::string(Zelkor::InAppPurchase::IAPConfig::NAMESPACE_PREFIX), kPrefix);
    EXPECT_EQ(GameShop::FindWeaponBySuffix("laser"), GameShop::FindWeapon(kPrefix + "laser"));
    EXPECT_EQ(GameShop::FindWeaponBySuffix("laser")->weaponConfigName, "laserConfig");
    EXPECT_EQ(GameShop::FindSuitBySuffix("suitgold")->skin, "Gold");
    EXPECT_EQ(GameShop::FindWeapon("laser"), nullptr);  // a suffix is not a full id
    EXPECT_EQ(GameShop::FindWeaponBySuffix("suitgold"), nullptr);
    EXPECT_EQ(GameShop::FindSuitBySuffix("laser"), nullptr);

    // An unknown id costs 0, just as a free item does, so a price of 0 alone does not tell whether
    // a product exists.
    const std::pair<std::string, float> prices[] = {
        {kPrefix + "laser", 1.99f},  // the weapon's own price wins over the extra entry
        {kPrefix + "suitgold", 4.99f},    {kPrefix + "normal", 0.0f},  // free
        {kPrefix + "doublecoins", 2.99f}, {kPrefix + "starterpack", 4.99f},
        {kPrefix + "nothing", 0.0f},      {"doublecoins", 0.0f},  // only full ids name products
    };
    for (const auto& [id, price] : prices) {
        EXPECT_EQ(GameShop::GetItemPriceInUSD(id), price) << id;
    }
}

TEST_F(GameShopTest, OwnedWinnablesAndTheRandomNotOwnedWeapon) {
    Shop({Weapon("normal", 0, false), Weapon("a", 1), Weapon("b", 1), Weapon("c", 1),
          Weapon("d", 1, false)});
    // Owning "normal" counts for nothing here because it is not winnable: the count goes over the
    // winnable weapons, not over what the player owns.
    Own("normal");
    EXPECT_EQ(GameShop::CountOwnedWinnables(), 0);
    EXPECT_FALSE(GameShop::HasAllWinnables());

    std::map<std::string, int> picks;
    // Of five weapons "a", "b" and "c" can come up: "normal" is owned and not winnable, and "d" is
    // not winnable. An empty result would make value() throw and fail the test.
    for (int i = 0; i < 600; ++i) ++picks[GameShop::SelectRandomNotOwnedWeapon().value()];
    EXPECT_EQ(picks.size(), 3u);
    for (const auto& [id, count] : picks) {
        EXPECT_TRUE(GameShop::winnableWeapons.Contains(id)) << id;
        // An even pick gives about 200 of the 600 to each weapon, with a standard deviation near
        // 12, so a bound of 120 catches a skewed pick but not ordinary scatter.
        EXPECT_GT(count, 120) << id;
    }

    Own("a");
    Own("c");
    Own("unknown");  // owned ids outside the catalogue count for no winnable
    EXPECT_EQ(GameShop::CountOwnedWinnables(), 2);
    // With "a" and "c" owned one candidate is left, so the random pick must give it each time.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameShop::SelectRandomNotOwnedWeapon(), kPrefix + "b");

    Own("b");
    EXPECT_TRUE(GameShop::HasAllWinnables());
    // When everything winnable is owned there is no pick at all, and callers have to handle the
    // empty optional.
    EXPECT_EQ(GameShop::SelectRandomNotOwnedWeapon(), std::nullopt);
}

TEST_F(GameShopTest, HasAllWeaponsComparesCounts) {
    Shop({Weapon("normal", 0, false), Weapon("a", 1), Weapon("b", 1)});
    Own("normal");
    Own("a");
    EXPECT_FALSE(GameShop::HasAllWeapons());
    Own("b");
    EXPECT_TRUE(GameShop::HasAllWeapons());
    // It counts owned ids, not catalogue matches.
    GameState::OwnedWeapons.erase(kPrefix + "b");
    Own("elsewhere");
    EXPECT_TRUE(GameShop::HasAllWeapons());
}

TEST_F(GameShopTest, FreeGiftAmountsAndWaitingTimes) {
    GameShop& shop = Shop({Weapon("normal", 0, false)});
    // The first gift is a fixed amount; the random range applies from the second one on.
    state->FreeCoinsCollectedTimes = 0;
    EXPECT_EQ(GameShop::GetFreeCoinsAmount(), 100);
    EXPECT_EQ(GameShop::GetMinutesToNextFreeCoins(), 5.0f);

    // Collects the different amounts from 900 draws over 19 possible values, enough for each of
    // them to turn up.
    std::set<int> amounts;
    for (std::uint32_t times : {1u, 2u, 7u}) {
        state->FreeCoinsCollectedTimes = times;
        for (int i = 0; i < 300; ++i) amounts.insert(GameShop::GetFreeCoinsAmount());
    }
    // The range runs from MIN_GIFT_VALUE up to but not including MAX_GIFT_VALUE in steps of 10;
    // with the defaults 10 and 200 the highest gift is 190.
    std::set<int> tens;
    for (int k = 1; k < 20; ++k) tens.insert(10 * k);
    EXPECT_EQ(amounts, tens);  // 10, 20, ... 190

    const std::pair<std::uint32_t, float> waits[] = {
        {0, 5}, {1, 30}, {2, 10.5f}, {3, 10.5f}, {100, 10.5f}};
    for (auto [times, minutes] : waits) {
        state->FreeCoinsCollectedTimes = times;
        EXPECT_EQ(GameShop::GetMinutesToNextFreeCoins(), minutes) << times;
    }

    // These values are read from the live shop at each call, not copied to statics on activation,
    // so a change takes effect at once.
    shop.FIRST_GIFT_AMOUNT = 250;
    shop.MIN_GIFT_VALUE = 45;
    shop.MAX_GIFT_VALUE = 70;
    state->FreeCoinsCollectedTimes = 0;
    EXPECT_EQ(GameShop::GetFreeCoinsAmount(), 250);
    state->FreeCoinsCollectedTimes = 1;
    amounts.clear();
    for (int i = 0; i < 200; ++i) amounts.insert(GameShop::GetFreeCoinsAmount());
    // Both bounds are cut down to tens first: 45 becomes 40, and 70 stays as the excluded end,
    // which leaves 40, 50 and 60. A gift can thus be smaller than MIN_GIFT_VALUE.
    EXPECT_EQ(amounts, (std::set<int>{40, 50, 60}));
}

namespace {

// The reminders the shop asks for, as the notifications manager would receive them.
class GiftRemindersTest : public GameShopTest {
protected:
    static constexpr double kNow = 1'700'000'000;
    GiftRemindersTest() {
        // The clock is set to a known time so that ready times can be compared with exact sums
        // such as kNow + 1800.
        Platform::WallClock::StartAt(kNow);
        // Installed before a test makes its shop, because the shop sends a reminder when it
        // starts. The handler captures `this`, so the destructor has to take it away again.
        GameShop::scheduleGiftReminder = [this](const GameShop::GiftReminder& reminder) {
            reminders.push_back(reminder);
        };
    }
    ~GiftRemindersTest() override {
        GameShop::scheduleGiftReminder = nullptr;
        // The clock is shared by the whole process; left at kNow it would give later tests a false
        // time.
        Platform::WallClock::UseSystemClock();
    }
    std::vector<GameShop::GiftReminder> reminders;
};

}  // namespace

TEST_F(GiftRemindersTest, ACollectedGiftRestartsTheWaitAndRemindsOfWaitsOverTenMinutes) {
    GameShop& shop = Shop({Weapon("normal", 0, false)});
    struct Case {
        std::vector<float> minutes;
        std::uint32_t collectedBefore;
        double wait;                  // seconds to the next gift
        std::optional<int> reminder;  // seconds to the reminder
    };
    // The new wait is looked up with the count after collecting: from 0 the count becomes 1 and
    // entry 1 gives 30 * 60 = 1800 seconds, from 1 it gives 10.5 * 60 = 630. A wait of exactly 10
    // minutes, 600 seconds, brings no reminder; only longer ones do. With a single entry of 0.25
    // each wait is 15 seconds.
    const Case cases[] = {{{5, 30, 10.5f}, 0, 1800, 1800},
                          {{5, 30, 10.5f}, 1, 630, 630},
                          {{5, 30, 10.5f}, 6, 630, 630},
                          {{5, 10}, 0, 600, std::nullopt},
                          {{5, 10}, 4, 600, std::nullopt},
                          {{0.25f}, 0, 15, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.collectedBefore) + " collected, next wait " +
                     std::to_string(c.wait));
        shop.freeGiftMinutes = c.minutes;
        state->FreeCoinsCollectedTimes = c.collectedBefore;
        // The gift became ready five seconds ago. The next wait must count from now, giving kNow +
        // wait and not kNow - 5 + wait.
        state->FreeCoinsReadyTime = kNow - 5;
        reminders.clear();
        GameShop::FreeCoinsCollected();
        EXPECT_EQ(state->FreeCoinsCollectedTimes, c.collectedBefore + 1);
        EXPECT_DOUBLE_EQ(state->FreeCoinsReadyTime, kNow + c.wait);
        EXPECT_FALSE(GameShop::HasFreeCoins());
        if (c.reminder) {
            // An ASSERT, since the next line reads reminders[0] and must not run on an empty list.
            ASSERT_EQ(reminders.size(), 1u);
            EXPECT_EQ(reminders[0].inSeconds, c.reminder);
        } else {
            EXPECT_TRUE(reminders.empty());
        }
    }
    // Without a receiver nothing is asked and the gift is recorded all the same.
    GameShop::scheduleGiftReminder = nullptr;
    GameShop::FreeCoinsCollected();
    // The last case began at 0 and left the count at 1, so this collection makes it 2.
    EXPECT_EQ(state->FreeCoinsCollectedTimes, 2u);
}

TEST_F(GiftRemindersTest, TheShopRemindsOfTheGiftAtItsReadyTimeWhenItStarts) {
    // Set before the shop is made, since its first reminder is taken from this time.
    state->FreeCoinsReadyTime = kNow + 3600;
    Shop({Weapon("normal", 0, false)});
    // Activation alone sends nothing; the reminder goes out in the first frame, when the component
    // starts.
    EXPECT_TRUE(reminders.empty());
    runtime.Frame(1.0 / 60);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_DOUBLE_EQ(reminders[0].atUnixSeconds, kNow + 3600);
    // The reminder at the start carries a point in time and no delay, while the one after a
    // collected gift carries a delay in seconds. A receiver has to handle both forms.
    EXPECT_FALSE(reminders[0].inSeconds.has_value());
    // The gift is ready from its ready time on.
    EXPECT_FALSE(GameShop::HasFreeCoins());
    state->FreeCoinsReadyTime = kNow;
    EXPECT_TRUE(GameShop::HasFreeCoins());
}

TEST_F(GameShopTest, ShippedCatalogueHasTheStartingItemsAndEveryKindOfWeapon) {
    ShippedShop();
    // Lower bounds rather than exact counts, so the catalogue can grow without a change here.
    ASSERT_GE(GameShop::weaponsConfig.Count(), 6);
    ASSERT_GE(GameShop::suitsConfig.Count(), 4);

    const GameShop::WeaponConfig* normal = GameShop::FindWeaponBySuffix(GameShop::STARTING_WEAPON);
    ASSERT_NE(normal, nullptr);
    // The starting weapon must be the first entry as well as a free one, which keeps it at the
    // head of the table's order.
    EXPECT_EQ(GameShop::weaponsConfig.GetAt(0), kPrefix + "normal");
    EXPECT_EQ(normal->priceInUSD, 0.0f);
    const GameShop::SuitConfig* suit = GameShop::FindSuitBySuffix(GameShop::STARTING_SUIT);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->priceInUSD, 0.0f);
    EXPECT_EQ(suit->skin, "Player1");

    // Every weapon has its own gameplay settings, every suit its own skin; everything else
    // has a price, a name and an icon, and the lottery has something to win.
    std::set<std::string> weaponConfigs, skins, ids;
    for (int i = 0; i < GameShop::weaponsConfig.Count(); ++i) {
        const std::string& id = GameShop::weaponsConfig.GetAt(i);
        const GameShop::WeaponConfig& weapon = GameShop::weaponsConfig.Get(id);
        SCOPED_TRACE(id);
        // insert() reports false for a value already in the set, so this fails on the second
        // weapon that uses the same settings.
        EXPECT_TRUE(weaponConfigs.insert(weapon.weaponConfigName).second);
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_FALSE(weapon.displayName.empty());
        EXPECT_FALSE(weapon.iconImage.empty());
        if (weapon.comZelkorGame != GameShop::STARTING_WEAPON) {
            EXPECT_GT(weapon.priceInUSD, 0.0f);
            EXPECT_TRUE(GameShop::winnableWeapons.Contains(id));
        }
    }
    for (int i = 0; i < GameShop::suitsConfig.Count(); ++i) {
        const std::string& id = GameShop::suitsConfig.GetAt(i);
        const GameShop::SuitConfig& s = GameShop::suitsConfig.Get(id);
        SCOPED_TRACE(id);
        EXPECT_TRUE(skins.insert(s.skin).second);
        // The set already holds the weapons' ids, so an id used for both a weapon and a suit fails
        // here; price lookups go by id alone and could not tell the two apart.
        EXPECT_TRUE(ids.insert(id).second) << "also a weapon";
        EXPECT_FALSE(s.displayName.empty());
        EXPECT_FALSE(s.iconImage.empty());
        if (s.comZelkorGame != GameShop::STARTING_SUIT) {
            EXPECT_GT(s.priceInUSD, 0.0f);
        }
    }
    // The store's two other products have prices.
    EXPECT_GT(GameShop::GetItemPriceInUSD(kPrefix + "doublecoins"), 0.0f);
    EXPECT_GT(GameShop::GetItemPriceInUSD(kPrefix + "starterpack"), 0.0f);
    EXPECT_FALSE(GameShop::winnableWeapons.Contains(kPrefix + "normal"));
    EXPECT_GT(GameShop::SPIN_PRICE, 0u);
    EXPECT_GT(GameShop::GEMS_FOR_JOINED_FRIEND, 0u);
    EXPECT_GT(GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE, 0.0f);
    EXPECT_LE(GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE, 1.0f);
    EXPECT_FALSE(GameShop::instance->freeGiftMinutes.empty());

    // A player who owns only the starting weapon can win every other one.
    Own("normal");
    EXPECT_EQ(GameShop::CountOwnedWinnables(), 0);
    // Follows from the loop above: each weapon but the starting one is winnable, so the lottery's
    // table is one shorter than the catalogue.
    EXPECT_EQ(GameShop::winnableWeapons.Count(), GameShop::weaponsConfig.Count() - 1);
}

TEST(GameShopLoading, BadCatalogueFilesNameTheFileAndTheField) {
    // A correct starting item. It stands at index 0 in the lists below, so a faulty entry added
    // after it is reported as weapons[1] or suits[1].
    const std::string normal =
        R"({"comZelkorGame": "normal", "priceInUSD": 0, "iconImage": "i", "displayName": "N",
            "displayDescription": "", "weaponConfigName": "blaster"})";
    const std::string suitnormal =
        R"({"comZelkorGame": "suitnormal", "priceInUSD": 0, "skin": "Player1", "iconImage": "i",
            "displayName": "R", "displayDescription": "d"})";
    // `more` goes straight after the starting item, so it has to begin with its own comma.
    auto weapons = [&](const std::string& more) {
        return R"({"weapons": [)" + normal + more + "]}";
    };
    auto suits = [&](const std::string& more) {
        return R"({"suits": [)" + suitnormal + more + "]}";
    };
    // A complete second weapon. `fields` is put in before the closing brace and also begins with a
    // comma; an empty string leaves a valid entry.
    auto weapon = [](const std::string& fields) {
        return R"(, {"comZelkorGame": "laser", "priceInUSD": 1, "iconImage": "i", "displayName": "L",
                     "displayDescription": "", "weaponConfigName": "laser")" +
               fields + "}";
    };
    // The shop file with some fields replaced (an empty value leaves the field out) or added.
    auto shop = [](const std::vector<std::pair<std::string, std::string>>& changes) {
        std::vector<std::pair<std::string, std::string>> fields = {
            {"SPIN_PRICE", "500"},
            {"GEMS_FOR_JOINED_FRIEND", "50"},
            {"DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE", "0.1"},
            {"freeGiftMinutes", "[5]"},
            {"additionalIAPs", R"([{"comZelkorGame": "doublecoins", "priceInUSD": 2.99}])"}};
        // A known key has its value replaced and an unknown one is added at the end. The key
        // "SPIN_PRICE " with its trailing space is thus a new field beside the real one, and is
        // reported as unknown.
        for (const auto& change : changes) {
            auto at = std::find_if(fields.begin(), fields.end(),
                                   [&](const auto& f) { return f.first == change.first; });
            if (at == fields.end()) {
                fields.push_back(change);
            } else {
                at->second = change.second;
            }
        }
        std::string text = "{";
        for (const auto& [key, value] : fields) {
            if (value.empty()) continue;
            // The text is longer than the opening brace only once a field has been written, so the
            // first field gets no comma even when earlier ones were left out.
            text += (text.size() > 1 ? ", \"" : "\"") + key + "\": " + value;
        }
        return text + "}";
    };

    // A plain enum, because its values also serve as indexes into `names` and must stay in the
    // same order.
    enum File { Weapons, Suits, ShopFile };
    struct Case {
        File file;
        std::string text;
        std::string message;
    };
    // Some entries have more than one fault and pin down which is reported: the item "Laser Gun"
    // lacks an icon too, but its id is checked first. For gifts from 100 to 105 both bounds cut
    // down to 100, and as the upper one is excluded no amount is left.
    const Case cases[] = {
        {Weapons, "{", "catalogue/weapons.json: not valid JSON"},
        {Weapons, R"({"weapons": {}})", "catalogue/weapons.json: weapons: expected an array"},
        {Weapons, R"({"guns": []})", "catalogue/weapons.json: guns: unknown field"},
        {Weapons, R"({"weapons": []})",
         "catalogue/weapons.json: weapons: the starting item \"normal\" is missing"},
        {Weapons, weapons(R"(, 3)"), "catalogue/weapons.json: weapons[1]: expected an object"},
        {Weapons, weapons(weapon(R"(, "canWinInLottery": "yes")")),
         "catalogue/weapons.json: weapons[1].canWinInLottery: expected true or false"},
        {Weapons, weapons(weapon(R"(, "bullet": "spread")")),
         "catalogue/weapons.json: weapons[1].bullet: unknown field"},
        {Weapons, weapons(R"(, {"comZelkorGame": "laser", "priceInUSD": 1})"),
         "catalogue/weapons.json: weapons[1].iconImage: missing"},
        {Weapons, weapons(R"(, {"comZelkorGame": "Laser Gun", "priceInUSD": 1})"),
         "catalogue/weapons.json: weapons[1].comZelkorGame: \"Laser Gun\" is not a product id "
         "suffix"},
        {Weapons, weapons(R"(, {"comZelkorGame": "com.zelkor.mirkzal.laser", "priceInUSD": 1})"),
         "catalogue/weapons.json: weapons[1].comZelkorGame: \"com.zelkor.mirkzal.laser\" is a full "
         "product id; give only the suffix"},
        {Weapons, weapons(R"(, {"comZelkorGame": "laser", "priceInUSD": -1})"),
         "catalogue/weapons.json: weapons[1].priceInUSD: must not be negative"},
        {Weapons, weapons(R"(, {"comZelkorGame": "laser", "priceInUSD": "1.99"})"),
         "catalogue/weapons.json: weapons[1].priceInUSD: expected a number"},
        {Weapons, weapons(R"(, {"comZelkorGame": "laser", "priceInUSD": 1, "iconImage": "i",
                               "displayName": "L", "displayDescription": ""})"),
         "catalogue/weapons.json: weapons[1].weaponConfigName: missing"},
        {Suits, R"({"suits": []})",
         "catalogue/suits.json: suits: the starting item \"suitnormal\" is missing"},
        {Suits,
         suits(R"(, {"comZelkorGame": "suitgold", "priceInUSD": 1, "skin": "", "iconImage": "i",
                             "displayName": "G", "displayDescription": ""})"),
         "catalogue/suits.json: suits[1].skin: must not be empty"},
        {Suits, suits(R"(, {"comZelkorGame": "suitgold", "priceInUSD": 1, "iconImage": "i",
                             "displayName": "G", "displayDescription": ""})"),
         "catalogue/suits.json: suits[1].skin: missing"},
        {ShopFile, "[1]", "catalogue/shop.json: expected an object"},
        {ShopFile, shop({{"GEMS_FOR_JOINED_FRIEND", ""}}),
         "catalogue/shop.json: GEMS_FOR_JOINED_FRIEND: missing"},
        {ShopFile, shop({{"SPIN_PRICE ", "1"}}), "catalogue/shop.json: SPIN_PRICE : unknown field"},
        {ShopFile, shop({{"SPIN_PRICE", "-5"}}),
         "catalogue/shop.json: SPIN_PRICE: must not be negative"},
        {ShopFile, shop({{"SPIN_PRICE", "5.5"}}),
         "catalogue/shop.json: SPIN_PRICE: expected a whole number"},
        {ShopFile, shop({{"MIN_GIFT_VALUE", "100"}, {"MAX_GIFT_VALUE", "105"}}),
         "catalogue/shop.json: MAX_GIFT_VALUE: must leave at least one multiple of 10"},
        {ShopFile, shop({{"MIN_GIFT_VALUE", "-10"}}),
         "catalogue/shop.json: MIN_GIFT_VALUE: must not be negative"},
        {ShopFile, shop({{"FIRST_GIFT_AMOUNT", "-1"}}),
         "catalogue/shop.json: FIRST_GIFT_AMOUNT: must not be negative"},
        {ShopFile, shop({{"DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE", "1.5"}}),
         "catalogue/shop.json: DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE: must be a chance from 0 to 1"},
        {ShopFile, shop({{"freeGiftMinutes", "[]"}}),
         "catalogue/shop.json: freeGiftMinutes: needs at least one waiting time"},
        {ShopFile, shop({{"freeGiftMinutes", "[5, -1]"}}),
         "catalogue/shop.json: freeGiftMinutes[1]: must not be negative"},
        {ShopFile, shop({{"additionalIAPs", R"([{"comZelkorGame": "doublecoins"}])"}}),
         "catalogue/shop.json: additionalIAPs[0].priceInUSD: missing"},
    };
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("shop");
    // Never activated in this test, so the shop does not read the assets or build its tables; the
    // loaders are called on it by hand.
    object->SetActive(false);
    GameShop& target = object->AddComponent<GameShop>();
    const char* names[] = {"catalogue/weapons.json", "catalogue/suits.json", "catalogue/shop.json"};
    for (const Case& c : cases) {
        try {
            switch (c.file) {
                case Weapons:
                    target.LoadWeapons(c.text, names[c.file]);
                    break;
                case Suits:
                    target.LoadSuits(c.text, names[c.file]);
                    break;
                case ShopFile:
                    target.LoadShop(c.text, names[c.file]);
                    break;
            }
            // Reached only when the loader accepted the text. It records the failure and goes on,
            // so one run reports each case that fails.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const Platform::FormatException& failure) {
            // rfind with position 0 asks whether the message starts with the expected text; what
            // follows it, such as the JSON parser's own detail, is left free.
            EXPECT_EQ(std::string(failure.what()).rfind(c.message, 0), 0u)
                << "got: " << failure.what() << "\nfor: " << c.text;
        }
    }

    // A good file loads; the gift values it leaves out keep their defaults.
    target.LoadShop(shop({}), "catalogue/shop.json");
    // Read from the shop's own field: without activation the value is not copied to the static
    // SPIN_PRICE.
    EXPECT_EQ(target._SPIN_PRICE, 500u);
    EXPECT_EQ(target.MIN_GIFT_VALUE, 10);
    EXPECT_EQ(target.MAX_GIFT_VALUE, 200);
    EXPECT_EQ(target.FIRST_GIFT_AMOUNT, 100);
    ASSERT_EQ(target.additionalIAPs.size(), 1u);
    target.LoadWeapons(weapons(weapon("")), "catalogue/weapons.json");
    ASSERT_EQ(target.weapons.size(), 2u);
    // The entry does not mention canWinInLottery, so a weapon is winnable unless its file says
    // otherwise.
    EXPECT_TRUE(target.weapons[1].canWinInLottery);
    // A failed load keeps what was there.
    EXPECT_THROW(target.LoadWeapons(R"({"weapons": []})", "catalogue/weapons.json"),
                 Platform::FormatException);
    // The starting item is missed only after the file has been parsed, yet the two weapons are
    // still there: the new list replaces the old one only when all of it is good.
    EXPECT_EQ(target.weapons.size(), 2u);
}

TEST(GameShopLoading, AssetsFolderOverridesTheBuiltInCatalogue) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "catalogue");
    // Copies the full shipped catalogue first, so the one file rewritten below is the only
    // difference from it.
    for (const char* name :
         {"catalogue/weapons.json", "catalogue/suits.json", "catalogue/shop.json"}) {
        std::filesystem::copy_file(std::filesystem::path(MIRKZAL_SOURCE_DIR) / "assets" / name,
                                   dir / name);
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before the shop reads it.
    std::ofstream(dir / "catalogue/suits.json", std::ios::trunc)
        << R"({"suits": [{"comZelkorGame": "suitnormal", "priceInUSD": 0, "skin": "Plain",
               "iconImage": "i", "displayName": "Plain", "displayDescription": ""}]})";
    Platform::Assets::SetFolder(dir.Path());
    // Puts the assets folder back however the test ends. Declared after `dir`, it runs before the
    // temporary folder is removed, so the setting never points to a deleted folder.
    struct Restore {
        ~Restore() { Platform::Assets::SetFolder({}); }
    } restore;

    Platform::Runtime runtime;
    Platform::GameObject::Create("shop")->AddComponent<GameShop>();
    // A single suit can only come from the rewritten file, since the shipped catalogue has at
    // least four.
    EXPECT_EQ(GameShop::suitsConfig.Count(), 1);
    EXPECT_EQ(GameShop::FindSuitBySuffix("suitnormal")->skin, "Plain");
    EXPECT_GE(GameShop::weaponsConfig.Count(), 6);

    std::ofstream(dir / "catalogue/shop.json", std::ios::trunc) << R"({"SPIN_PRICE": "many"})";
    Platform::GameObject* object = Platform::GameObject::Create("other");
    // Inactive, so that the bad file is read by the direct call inside the try block and not
    // during activation.
    object->SetActive(false);
    GameShop& other = object->AddComponent<GameShop>();
    try {
        other.LoadCatalogueAssets();
        ADD_FAILURE() << "a bad shop file was read";
    } catch (const Platform::FormatException& failure) {
        // The message begins with the full path of the file in the folder, not with the short
        // catalogue name, so it is clear that the override is at fault. The file lacks other
        // fields too, but the wrong value is what gets reported.
        EXPECT_EQ(std::string(failure.what()), (dir.Path() / "catalogue/shop.json").string() +
                                                   ": SPIN_PRICE: expected a whole number");
    }
}
