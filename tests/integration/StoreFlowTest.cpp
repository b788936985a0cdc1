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

#include "GameSession.h"
#include "ProgramScript.h"
#include "support/ProgramRun.h"

using TestSupport::ProgramResult;

namespace {

const std::string kWeapon = "com.zelkor.mirkzal.tripleshot";
const std::string kSuit = "com.zelkor.mirkzal.suitgold";
const std::string kDoubleGems = "com.zelkor.mirkzal.doublecoins";

class StoreFlow : public GameSession {
protected:
    StoreFlow() {
        seed = 3;
        std::filesystem::create_directories(data);
    }

    // Receipts the store kept from earlier purchases.
    void Receipts(const std::vector<std::string>& products) const {
        std::ofstream(data / "purchases.json") << nlohmann::json{{"receipts", products}}.dump();
    }
    // A player who has played before (the game opens on the main menu).
    void ReturningPlayer() const {
        WriteState(R"({"Version":"1.1.06","Visits":3,"Games":5,"CurrentLevel":1,)"
                   R"("LastLevel":1,"Coins":40})");
    }
    // The arguments of a run at the store's time, with `settings` as its settings file
    // when given.
    std::vector<std::string> Arguments(const std::string& settings) const {
        std::vector<std::string> args{"--now", "1800000000"};
        if (!settings.empty()) {
            std::ofstream(dir / "settings.json") << settings;
            args.push_back("--settings");
            args.push_back((dir / "settings.json").string());
        }
        return args;
    }
    ProgramResult RunRaw(double seconds, const std::vector<std::string>& input,
                         const std::string& settings = "") {
        return Start(seconds, input, Arguments(settings));
    }
    // Runs the game; returns its summary line.
    nlohmann::json Run(double seconds, const std::vector<std::string>& input,
                       const std::string& settings = "") {
        return GameSession::Run(seconds, input, Arguments(settings));
    }
    static bool Holds(const nlohmann::json& list, const std::string& id) {
        return list.is_array() && std::find(list.begin(), list.end(), id) != list.end();
    }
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
    EXPECT_NE(err.find("RestoreTransactionsButton"), std::string::npos)
        << "the press found nothing to press: " << err;
    EXPECT_FALSE(Holds(Saved()["_OwnedWeapons"], kWeapon));
}

TEST_F(StoreFlow, ABadSandboxFailureSettingIsRefusedByName) {
    const ProgramResult r = RunRaw(1, {}, R"({"billing_sandbox_failure": "sometimes"})");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("\"billing_sandbox_failure\" must be"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(data / "dat.a")) << "nothing started";
}
