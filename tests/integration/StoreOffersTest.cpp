// The store's offers in the real program, headless: the starter pack bought from its popup
// on the main menu, its countdown running out, and double gems bought from their popup
// doubling the gems a run credits. The wall clock is set by --now; the save is written and
// read back with the state tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

constexpr double kNow = 1'800'000'000;

class StoreOffers : public GameSession {
protected:
    // A player who has played before (the game opens on the main menu) with 40 gems, the
    // starter-pack offer open until `offerEnds`, and `extra` fields of the state record.
    void Player(double offerEnds, const std::string& extra = "") {
        WriteState(R"({"Version":"1.1.06","Visits":3,"Games":5,"CurrentLevel":1,"LastLevel":1,)"
                   R"("Coins":40,"FreeCoinsReadyTime":4000000000,"StarterPackTimeout":)" +
                   std::to_string(static_cast<long long>(offerEnds)) + extra + "}");
    }
    // Runs the game from kNow for `seconds` with the input lines; returns the summary.
    nlohmann::json Run(double seconds, const std::vector<std::string>& input) {
        return GameSession::Run(seconds, input,
                                {"--now", std::to_string(static_cast<long long>(kNow))});
    }
};

}  // namespace

TEST_F(StoreOffers, TheStarterPackCountdownEndsTheOfferOnTheMainMenuAndInItsPopup) {
    struct Case {
        const char* what;
        double offerEnds;
        double seconds;
        nlohmann::json popup;             // on top at the end
        std::vector<std::string> missed;  // when a press found no way in
    };
    const Case cases[] = {
        // Five seconds left at launch: the popup opened at 2 s closes by itself when the
        // time runs out, and at 8 s there is no way in left to press.
        {"running out", kNow + 5, 9, nullptr, {"at 8 s"}},
        {"over before the launch", kNow - 10, 9, nullptr, {"at 2 s", "at 8 s"}},
        // Still open, the popup stays over the menu (the second press lands on it).
        {"still open", kNow + 60, 9, "StarterPackPopup", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(data);
        Player(c.offerEnds);
        nlohmann::json summary =
            Run(c.seconds, {Press(2, "StarterPackButton"), Press(8, "StarterPackButton")});
        EXPECT_EQ(summary["menu"], "MainMenu");
        EXPECT_EQ(summary["popup"], c.popup);
        EXPECT_EQ(summary["coins"], 40) << "nothing was bought";
        const std::vector<std::string> missed = Warnings("\"StarterPackButton\"");
        ASSERT_EQ(missed.size(), c.missed.size()) << err;
        for (std::size_t i = 0; i < missed.size(); ++i) {
            EXPECT_NE(missed[i].find(c.missed[i]), std::string::npos) << missed[i];
        }
        // The offer's end stays as it was: running out is not buying.
        EXPECT_EQ(Saved()["StarterPackTimeout"].get<double>(), c.offerEnds);
    }
}

TEST_F(StoreOffers, TheStarterPackBoughtFromItsPopupGrantsItsGemsAndItemsAndTheOfferIsGone) {
    Player(kNow + 3600);
    nlohmann::json summary =
        Run(9, {Press(2, "StarterPackButton"), Press(3.5, "StarterPackBuyButton"),
                Press(4.5, "StoreBuyButton"), Press(7, "StarterPackButton")});
    // assets/catalogue/starter_pack.json: 500 gems, Triple Shot, Rapid Fire and the Ninja
    // suit, none owned before; the last new weapon and the new suit are put on.
    EXPECT_EQ(summary["coins"], 540);
    EXPECT_EQ(summary["owned_weapons"], 3);
    EXPECT_EQ(summary["owned_suits"], 2);
    EXPECT_EQ(summary["popup"], nullptr) << "the popup closed once the pack was bought";
    const std::vector<std::string> missed = Warnings("\"StarterPackButton\"");
    ASSERT_EQ(missed.size(), 1u) << err;
    EXPECT_NE(missed[0].find("at 7 s"), std::string::npos) << missed[0];
    const nlohmann::json state = Saved();
    EXPECT_EQ(state["StarterPackTimeout"], -1);
    EXPECT_EQ(state["_OwnedWeapons"],
              (nlohmann::json{"com.zelkor.mirkzal.normal", "com.zelkor.mirkzal.rapidfire",
                              "com.zelkor.mirkzal.tripleshot"}));
    EXPECT_EQ(state["CurrentWeapon"], "com.zelkor.mirkzal.rapidfire");
    EXPECT_EQ(state["CurrentSuit"], "com.zelkor.mirkzal.suitninja");
    std::ifstream receipts(data / "purchases.json");
    ASSERT_TRUE(receipts) << "no purchases.json";
    EXPECT_EQ(nlohmann::json::parse(receipts)["receipts"],
              nlohmann::json{"com.zelkor.mirkzal.starterpack"});

    // The next launch offers it no more: no way in, and the popup opened as a link closes
    // at once, before its buy button can be pressed.
    summary =
        Run(5, {Press(2, "StarterPackButton"), std::to_string(3.0) + " open StarterPackPopup\n",
                Press(3.5, "StarterPackBuyButton"), Press(4, "StoreBuyButton")});
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(Warnings("\"StarterPackButton\"").size(), 1u) << err;
    EXPECT_EQ(Warnings("\"StarterPackBuyButton\"").size(), 1u) << err;
    EXPECT_EQ(summary["coins"], 540);
}

TEST_F(StoreOffers, DoubleGemsBoughtFromTheirPopupDoubleTheGemsOfTheNextRun) {
    struct Case {
        const char* what;
        bool buy;
        int factor;
    };
    for (const Case& c : {Case{"without", false, 1}, Case{"with double gems", true, 2}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(data);
        std::filesystem::remove(events);
        Player(kNow + 3600);
        std::vector<std::string> input;
        if (c.buy) {
            input = {Press(2, "DoubleGemsButton"), Press(3.5, "DoubleGemsBuyButton"),
                     Press(4.5, "StoreBuyButton"), Press(7, "DoubleGemsButton")};
        }
        // Then a run from the main menu with an idle player, whom the sun soon catches.
        input.push_back(Press(8, "PlayButton"));
        nlohmann::json summary = Run(60, input);
        EXPECT_EQ(summary["menu"], "GameOverMenu");
        EXPECT_EQ(summary["games"], 6);
        const std::vector<nlohmann::json> over = Events("GameOver");
        ASSERT_EQ(over.size(), 1u);
        const int collected = over[0]["coins"].get<int>();
        ASSERT_GT(collected, 0) << "the run picked up no sunstones to compare";
        EXPECT_EQ(summary["coins"], 40 + c.factor * collected);
        const nlohmann::json state = Saved();
        EXPECT_EQ(state["DoubleCoins"], c.buy);
        EXPECT_EQ(state["TotalCoinsEarned"], c.factor * collected);
        // Once bought, the way to the offer was gone before the run.
        EXPECT_EQ(Warnings("\"DoubleGemsButton\"").size(), c.buy ? 1u : 0u) << err;
    }
}
