// The lottery driven headless through the real program: a saved player opens the lottery
// menu and presses the spin, and the save and the summary tell what the spin gave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

constexpr const char* kPrefix = "com.zelkor.mirkzal.";
// The shipped spin price (catalogue/shop.json) and winnable weapons (catalogue/weapons.json).
constexpr int kSpinPrice = 500;
const std::set<std::string> kWinnable = {"tripleshot",   "scattergun", "rapidfire",
                                         "sundisc",      "bouncingbomb", "suncannon"};

std::string StateTool() {
    return (std::filesystem::path(MIRKZAL_EXE).parent_path() / "mirkzal-state").string();
}

class LotteryFlow : public testing::Test {
protected:
    void Player(int coins, const std::vector<std::string>& owned) {
        std::filesystem::create_directories(data);
        nlohmann::json record = {{"Version", "1.1.06"}, {"Visits", 3},       {"Games", 5},
                                 {"CurrentLevel", 1},  {"LastLevel", 1},    {"Coins", coins},
                                 {"CurrentWeapon", std::string(kPrefix) + "normal"}};
        nlohmann::json weapons = nlohmann::json::array({std::string(kPrefix) + "normal"});
        for (const std::string& id : owned) weapons.push_back(kPrefix + id);
        record["_OwnedWeapons"] = weapons;
        ProgramResult written = RunProgram(StateTool(), {"write", Save()}, record.dump());
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    std::string Save() const { return (data / "dat.a").string(); }
    nlohmann::json Spin() {
        std::string script = (dir / "input.txt").string();
        std::ofstream(script) << "2 open LotteryMenu\n4 press StartLotteryButton\n";
        ProgramResult r = RunProgram(MIRKZAL_EXE, {"--headless", "--seconds", "10", "--data-dir",
                                                   data.string(), "--input", script, "--seed",
                                                   "7"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (r.exitCode != 0) return {};
        return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    }
    nlohmann::json Saved() const {
        ProgramResult shown = RunProgram(StateTool(), {"show", Save()});
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        return nlohmann::json::parse(shown.out);
    }

    TempDir dir;
    std::filesystem::path data = dir / "data";
};

}  // namespace

TEST_F(LotteryFlow, ASpinWithEnoughGemsWinsAnUnownedWinnableWeaponAndEquipsIt) {
    Player(kSpinPrice + 120, {"tripleshot"});
    nlohmann::json summary = Spin();
    nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Coins"], 120);
    EXPECT_EQ(saved["TotalCoinsSpent"], kSpinPrice);
    ASSERT_TRUE(saved["CurrentWeapon"].is_string());
    const std::string won = saved["CurrentWeapon"].get<std::string>().substr(std::string(kPrefix).size());
    EXPECT_TRUE(kWinnable.contains(won)) << won;
    EXPECT_NE(won, "tripleshot");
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
    const std::vector<Case> cases = {
        {"every winnable owned", kSpinPrice + 5, std::vector<std::string>(kWinnable.begin(), kWinnable.end())},
        {"too few gems", kSpinPrice - 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data);
        Player(c.coins, c.owned);
        nlohmann::json summary = Spin();
        nlohmann::json saved = Saved();
        EXPECT_EQ(saved["Coins"], c.coins);
        EXPECT_EQ(saved.value("TotalCoinsSpent", 0), 0);
        EXPECT_EQ(saved["CurrentWeapon"], std::string(kPrefix) + "normal");
        EXPECT_EQ(saved["_OwnedWeapons"].size(), c.owned.size() + 1);
        EXPECT_EQ(summary["coins"], c.coins);
        EXPECT_EQ(summary["owned_weapons"], static_cast<int>(c.owned.size()) + 1);
    }
}
