// The store in the real program, headless: receipts kept by the sandbox store in the data
// folder come back through the settings menu's restore button (a new install, a deleted
// save) or, for a stored state that lost a grant, at the next start; with billing off
// there is nothing to restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramScript.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

const std::string kWeapon = "com.zelkor.mirkzal.tripleshot";
const std::string kSuit = "com.zelkor.mirkzal.suitgold";
const std::string kDoubleGems = "com.zelkor.mirkzal.doublecoins";

class StoreFlow : public testing::Test {
protected:
    StoreFlow() { std::filesystem::create_directories(data); }

    // Receipts the store kept from earlier purchases.
    void Receipts(const std::vector<std::string>& products) const {
        std::ofstream(data / "purchases.json") << nlohmann::json{{"receipts", products}}.dump();
    }
    // A player who has played before (the game opens on the main menu).
    void ReturningPlayer() const {
        ProgramResult written =
            RunProgram(StateTool(), {"write", (data / "dat.a").string()},
                       R"({"Version":"1.1.06","Visits":3,"Games":5,"CurrentLevel":1,)"
                       R"("LastLevel":1,"Coins":40})");
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    ProgramResult RunRaw(double seconds, const std::vector<std::string>& input,
                         const std::string& settings = "") {
        const std::string script = (dir / "input.txt").string();
        std::ofstream file(script);
        for (const std::string& line : input) file << line;
        file.close();
        std::vector<std::string> args = {"--headless", "--seconds", std::to_string(seconds),
                                         "--data-dir", data.string(), "--input", script,
                                         "--now", "1800000000", "--seed", "3"};
        if (!settings.empty()) {
            std::ofstream(dir / "settings.json") << settings;
            args.push_back("--settings");
            args.push_back((dir / "settings.json").string());
        }
        return RunProgram(MIRKZAL_EXE, args);
    }
    // Runs the game; returns its summary line.
    nlohmann::json Run(double seconds, const std::vector<std::string>& input,
                       const std::string& settings = "") {
        ProgramResult r = RunRaw(seconds, input, settings);
        last = r;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (r.exitCode != 0) return {};
        return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    }
    nlohmann::json Saved() const {
        ProgramResult r = RunProgram(StateTool(), {"show", (data / "dat.a").string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.exitCode == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
    }
    static bool Holds(const nlohmann::json& list, const std::string& id) {
        return list.is_array() && std::find(list.begin(), list.end(), id) != list.end();
    }

    TempDir dir;
    std::filesystem::path data = dir / "data";
    ProgramResult last;
};

}  // namespace

TEST_F(StoreFlow, AfterADeletedSaveRestoreBringsTheBoughtItemsBack) {
    Receipts({kWeapon, kSuit, kDoubleGems});
    const std::vector<std::string> restore = {"1 open SettingsMenu\n",
                                              Press(3, "RestoreTransactionsButton")};

    // A new player is not given anything unasked.
    nlohmann::json summary = Run(3, {"1 open SettingsMenu\n"});
    EXPECT_EQ(summary["owned_weapons"], 1);
    EXPECT_EQ(summary["owned_suits"], 1);

    std::filesystem::remove(data / "dat.a");
    summary = Run(5, restore);
    EXPECT_EQ(summary["menu"], "SettingsMenu");
    EXPECT_EQ(summary["popup"], "InformationPopup") << "the player is told";
    EXPECT_EQ(summary["owned_weapons"], 2);
    EXPECT_EQ(summary["owned_suits"], 2);
    const nlohmann::json state = Saved();
    EXPECT_TRUE(Holds(state["_OwnedWeapons"], kWeapon)) << state.dump();
    EXPECT_TRUE(Holds(state["_OwnedSuits"], kSuit));
    EXPECT_EQ(state["DoubleCoins"], true);
    // The receipts stay with the store.
    std::ifstream receipts(data / "purchases.json");
    EXPECT_EQ(nlohmann::json::parse(receipts)["receipts"].size(), 3u);
}

TEST_F(StoreFlow, AStoredStateThatLostAGrantGetsItAtTheNextStart) {
    ReturningPlayer();
    Receipts({kWeapon});
    const nlohmann::json summary = Run(3, {});
    EXPECT_EQ(summary["menu"], "MainMenu");
    EXPECT_EQ(summary["owned_weapons"], 2);
    EXPECT_EQ(summary["coins"], 40);
    EXPECT_TRUE(Holds(Saved()["_OwnedWeapons"], kWeapon));
}

TEST_F(StoreFlow, WithBillingOffThereIsNoRestoreAndReceiptsAreLeftAlone) {
    ReturningPlayer();
    Receipts({kWeapon});
    const nlohmann::json summary =
        Run(5, {"1 open SettingsMenu\n", Press(3, "RestoreTransactionsButton")},
            R"({"services": {"billing": false}})");
    EXPECT_EQ(summary["menu"], "SettingsMenu");
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(summary["owned_weapons"], 1);
    EXPECT_NE(last.err.find("RestoreTransactionsButton"), std::string::npos)
        << "the press found nothing to press: " << last.err;
    EXPECT_FALSE(Holds(Saved()["_OwnedWeapons"], kWeapon));
}

TEST_F(StoreFlow, ABadSandboxFailureSettingIsRefusedByName) {
    const ProgramResult r = RunRaw(1, {}, R"({"billing_sandbox_failure": "sometimes"})");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("\"billing_sandbox_failure\" must be"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(data / "dat.a")) << "nothing started";
}
