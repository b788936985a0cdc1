/*
 * Parses the daily reward tables and checks them against the shop's catalogue and the known reward
 * pictures. Read collects everything in local variables, with ReadCoins and ReadItems handling the
 * lists, and writes to the challenge only after the last check. The shop's weapons and suits must
 * therefore be filled before this runs, or every candidate item is refused.
 */
#include "content/DailyRewardsAsset.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/AssetText.h"
#include "content/JsonObjectReader.h"
#include "content/menus/DailyRewardArt.h"
#include "economy/DailyChallenge.h"
#include "economy/GameShop.h"
#include "platform/render/RenderJson.h"

namespace Content {

namespace {

using Platform::RenderJson;
using Zelkor::ItemRewardType;
using Zelkor::Engagement::DailyChallenge;

int NonNegativeInteger(JsonObjectReader& reader, std::string_view key) {
    const int value = reader.Integer(key);
    if (value < 0) RenderJson::Fail(reader.PathOf(key), "must not be negative");
    return value;
}

// Checks the name against the pictures the menu art knows, so a misspelt picture fails at load.
// The message lists the valid names.
std::string Image(JsonObjectReader& reader, std::string_view key) {
    std::string name = reader.String(key);
    const std::vector<std::string>& names = Menus::DailyRewardArt::Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::string known;
        for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
        RenderJson::Fail(reader.PathOf(key),
                         "no daily reward picture named \"" + name + "\" (there are " + known + ")");
    }
    return name;
}

// Entries stay in file order, since their position decides the day they belong to. A day worth 0
// coins is allowed, but an empty list is not.
std::vector<DailyChallenge::CoinReward> ReadCoins(JsonObjectReader& root) {
    std::vector<JsonObjectReader> entries = root.Objects("dailyCoinValue");
    if (entries.empty()) {
        RenderJson::Fail(root.PathOf("dailyCoinValue"), "needs the coins of at least one day");
    }
    std::vector<DailyChallenge::CoinReward> coins;
    for (JsonObjectReader& entry : entries) {
        DailyChallenge::CoinReward reward;
        reward.coinValue = NonNegativeInteger(entry, "coinValue");
        reward.rewardImage = Image(entry, "rewardImage");
        entry.Finish();
        coins.push_back(std::move(reward));
    }
    return coins;
}

// Works for both weapons and suits because each config has a comZelkorGame suffix, which is what
// the file's "item" must equal.
template <class Config>
bool Sells(const std::vector<Config>& items, const std::string& suffix) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Config& item) { return item.comZelkorGame == suffix; });
}

std::vector<DailyChallenge::ItemReward> ReadItems(JsonObjectReader& root, std::string_view key,
                                                  const Product::GameShop& shop) {
    std::vector<JsonObjectReader> entries = root.Objects(key);
    const std::string at = root.PathOf(key);
    if (entries.empty()) RenderJson::Fail(at, "needs at least one candidate item");
    std::vector<DailyChallenge::ItemReward> items;
    // Sums the weights so that a list in which every candidate weighs 0 can be refused after the
    // loop.
    float total = 0;
    for (JsonObjectReader& entry : entries) {
        DailyChallenge::ItemReward reward;
        const std::string type = entry.String("rewardType");
        reward.item = entry.String("item");
        // The type picks which catalogue list is searched, so a suit's suffix under "Weapon"
        // fails. The spelling is exact: "weapon" ends in the last branch, where Fail throws and no
        // item without a type reaches the list.
        if (type == "Weapon") {
            reward.rewardType = ItemRewardType::Weapon;
            if (!Sells(shop.weapons, reward.item)) {
                RenderJson::Fail(entry.PathOf("item"),
                                 "the shop sells no weapon \"" + reward.item + "\"");
            }
        } else if (type == "Suit") {
            reward.rewardType = ItemRewardType::Suit;
            if (!Sells(shop.suits, reward.item)) {
                RenderJson::Fail(entry.PathOf("item"),
                                 "the shop sells no suit \"" + reward.item + "\"");
            }
        } else {
            RenderJson::Fail(entry.PathOf("rewardType"),
                             "must be \"Weapon\" or \"Suit\", not \"" + type + "\"");
        }
        // A weight, not a probability: 3 and 1 are both fine, and a single 0 is accepted as long
        // as another candidate weighs more.
        reward.itemChance = entry.NonNegative("itemChance");
        total += reward.itemChance;
        reward.itemDescription = entry.String("itemDescription");
        if (reward.itemDescription.empty()) {
            RenderJson::Fail(entry.PathOf("itemDescription"), "must not be empty");
        }
        reward.rewardImage = Image(entry, "rewardImage");
        entry.Finish();
        items.push_back(std::move(reward));
    }
    // Weights 0 and 2 pass, 0 and 0 fail. Written as a negation so that a total that is not a
    // number fails too.
    if (!(total > 0)) RenderJson::Fail(at, "needs a candidate with an itemChance above 0");
    return items;
}

}  // namespace

void DailyRewardsAsset::Read(std::string_view text, const std::string& fileName,
                             DailyChallenge& challenge, const Product::GameShop& shop) {
    const nlohmann::json json = JsonObjectReader::ParseFile(text, fileName);
    JsonObjectReader root(json, fileName + ": ");

    const int days = root.Integer("daysInCycle");
    // Both ends are allowed: 1 and 10 pass, 0 and 11 fail. This comes first because the mini
    // reward days are checked against the cycle length.
    if (days < 1 || days > MAX_DAYS_IN_CYCLE) {
        RenderJson::Fail(root.PathOf("daysInCycle"),
                         "must be 1 to " + std::to_string(MAX_DAYS_IN_CYCLE) +
                             " (the daily reward menu shows one slot a day)");
    }

    const std::string miniAt = root.PathOf("miniRewardDays");
    std::vector<int> miniDays;
    for (float value : root.Numbers("miniRewardDays")) {
        // The size of miniDays is also the index of the current value, because each earlier value
        // was either added or ended the read with an exception.
        const std::string at = RenderJson::Path(miniAt, miniDays.size());
        // The values arrive as floats, so whole numbers must be checked for. With 7 days, 1 to 6
        // pass, 7 fails as the last day and 2.5 fails the floor test. With a cycle of one day no
        // value can pass.
        if (!(value >= 1 && value < static_cast<float>(days)) || value != std::floor(value)) {
            RenderJson::Fail(at, "must be a day of the cycle before its last (1 to " +
                                     std::to_string(days - 1) + ")");
        }
        const int d = static_cast<int>(value);
        // Days may come in any order, so the whole list so far is searched, not just the previous
        // day. 5, 2 is kept as written; 5, 2, 5 fails at index 2.
        if (std::find(miniDays.begin(), miniDays.end(), d) != miniDays.end()) {
            RenderJson::Fail(at, "day " + std::to_string(d) + " is listed twice");
        }
        miniDays.push_back(d);
    }

    JsonObjectReader defaults = root.Object("defaultCoinConfig");
    DailyChallenge::DefaultCoinConfig defaultCoins;
    defaultCoins.initialAddition = NonNegativeInteger(defaults, "initialAddition");
    defaultCoins.increment = NonNegativeInteger(defaults, "increment");
    defaultCoins.defaultImage = Image(defaults, "defaultImage");
    defaults.Finish();

    std::vector<DailyChallenge::CoinReward> coins = ReadCoins(root);
    std::vector<DailyChallenge::ItemReward> mini = ReadItems(root, "miniRewards", shop);
    std::vector<DailyChallenge::ItemReward> grand = ReadItems(root, "grandRewards", shop);
    root.Finish();

    // Assignments start only here, after every step that can reject the file. Any new check
    // belongs above this point, or a bad file could leave the challenge half changed.
    challenge._daysInCycle = days;
    challenge.miniRewardDays = std::move(miniDays);
    challenge.defaultCoinConfig = std::move(defaultCoins);
    challenge.dailyCoinValue = std::move(coins);
    challenge.miniRewards = std::move(mini);
    challenge.grandRewards = std::move(grand);
}

void DailyRewardsAsset::Load(DailyChallenge& challenge, const Product::GameShop& shop) {
    Read(AssetText::Read(ASSET), AssetText::FileName(ASSET), challenge, shop);
}

}  // namespace Content
