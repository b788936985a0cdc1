// The lottery driven headless through the real program: a saved player opens the lottery
// menu and presses the spin, and the save and the summary tell what the spin gave.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "GameSession.h"

namespace {

constexpr const char* kPrefix = "com.zelkor.mirkzal.";
// The shipped spin price (catalogue/shop.json) and winnable weapons (catalogue/weapons.json).
constexpr int kSpinPrice = 500;
// Ids are kept without kPrefix, so a full weapon id must have the prefix stripped before it is
// looked up here. The starting weapon "normal" is not in the set.
const std::set<std::string> kWinnable = {"tripleshot",   "scattergun", "rapidfire",
                                         "sundisc",      "bouncingbomb", "suncannon"};

class LotteryFlow : public GameSession {
protected:
    // `owned` takes ids without the prefix. "normal" is put in first and equipped, so the save
    // lists one weapon more than `owned` holds.
    void Player(int coins, const std::vector<std::string>& owned) {
        nlohmann::json record = {{"Version", "1.1.06"}, {"Visits", 3},       {"Games", 5},
                                 {"CurrentLevel", 1},  {"LastLevel", 1},    {"Coins", coins},
                                 {"CurrentWeapon", std::string(kPrefix) + "normal"}};
        nlohmann::json weapons = nlohmann::json::array({std::string(kPrefix) + "normal"});
        for (const std::string& id : owned) weapons.push_back(kPrefix + id);
        record["_OwnedWeapons"] = weapons;
        WriteState(record);
    }
    // One script string carries both lines: the menu opens at 2 s and the spin is pressed at 4 s,
    // leaving six seconds of the run for it to play out.
    nlohmann::json Spin() { return Run(10, {"2 open LotteryMenu\n4 press StartLotteryButton\n"}); }
};

}  // namespace

TEST_F(LotteryFlow, ASpinWithEnoughGemsWinsAnUnownedWinnableWeaponAndEquipsIt) {
    // 620 gems less the price of 500 leaves the 120 expected below.
    Player(kSpinPrice + 120, {"tripleshot"});
    nlohmann::json summary = Spin();
    nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Coins"], 120);
    EXPECT_EQ(saved["TotalCoinsSpent"], kSpinPrice);
    // A missing field reads as null here, so this stops the test before get<std::string>() would
    // throw.
    ASSERT_TRUE(saved["CurrentWeapon"].is_string());
    const std::string won = saved["CurrentWeapon"].get<std::string>().substr(std::string(kPrefix).size());
    EXPECT_TRUE(kWinnable.contains(won)) << won;
    EXPECT_NE(won, "tripleshot");
    // A set drops duplicates, so a size of 3 means normal, tripleshot and one weapon that was new
    // to the player.
    std::set<std::string> owned;
    for (const auto& id : saved["_OwnedWeapons"]) owned.insert(id.get<std::string>());
    EXPECT_EQ(owned.size(), 3u);
    EXPECT_TRUE(owned.contains(kPrefix + won));
    EXPECT_EQ(summary["coins"], 120);
    EXPECT_EQ(summary["owned_weapons"], 3);
}

// Nothing to win or too little to pay: the player keeps every gem and weapon.
TEST_F(LotteryFlow, ASpinThatCannotBeBoughtLeavesThePlayerAsBefore) {
    struct Case {
        const char* name;
        int coins;
        std::vector<std::string> owned;
    };
    // Each case blocks the spin for one reason only: 505 gems cover the price but all six weapons
    // are owned, while 499 gems fall one short with all six still to win.
    const std::vector<Case> cases = {
        {"every winnable owned", kSpinPrice + 5, std::vector<std::string>(kWinnable.begin(), kWinnable.end())},
        {"too few gems", kSpinPrice - 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case must not start from what the first one left in the data directory.
        std::filesystem::remove_all(data);
        Player(c.coins, c.owned);
        nlohmann::json summary = Spin();
        nlohmann::json saved = Saved();
        EXPECT_EQ(saved["Coins"], c.coins);
        // The default lets the field be either absent or zero when nothing was spent.
        EXPECT_EQ(saved.value("TotalCoinsSpent", 0), 0);
        EXPECT_EQ(saved["CurrentWeapon"], std::string(kPrefix) + "normal");
        EXPECT_EQ(saved["_OwnedWeapons"].size(), c.owned.size() + 1);
        EXPECT_EQ(summary["coins"], c.coins);
        EXPECT_EQ(summary["owned_weapons"], static_cast<int>(c.owned.size()) + 1);
    }
}
