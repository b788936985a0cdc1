// The free gift in the real program, headless: a player at the main menu opens the gift
// menu and collects the gift, with the wall clock set by --now; the save is read back
// with the state tool.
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
// Minutes before the second and the third gift (assets/catalogue/shop.json).
constexpr double kSecondWait = 15 * 60;
constexpr double kThirdWait = 30 * 60;

class GiftFlow : public GameSession {
protected:
    // A player who has played before (the game opens on the main menu) and has never
    // collected a gift, with `extra` fields of the state record.
    void Player(const std::string& extra = "") {
        WriteState(R"({"Version":"1.1.06","Visits":3,"Games":5,"CurrentLevel":1,)"
                   R"("LastLevel":1,"Coins":40)" +
                   extra + "}");
    }
    // Runs the game from `now` for `seconds` with the input lines; returns the summary.
    nlohmann::json Run(double now, double seconds, const std::vector<std::string>& input) {
        return GameSession::Run(seconds, input,
                                {"--now", std::to_string(static_cast<long long>(now))});
    }
    // The "coins" of each "Gift" event.
    std::vector<int> Gifts() const {
        std::vector<int> coins;
        for (const nlohmann::json& gift : Events("Gift")) coins.push_back(gift["coins"].get<int>());
        return coins;
    }
};

}  // namespace

TEST_F(GiftFlow, TheFirstGiftPaysOnceAndTheNextIsReadyAfterItsWait) {
    struct Case {
        const char* player;
        int gift;
    };
    for (const Case& c : {Case{"", 100}, Case{R"(,"DoubleCoins":true)", 200}}) {
        SCOPED_TRACE(c.gift);
        std::filesystem::remove_all(data);
        std::filesystem::remove(events);
        Player(c.player);
        // Collected at about 3 s; the second and third presses come before the next gift.
        nlohmann::json summary =
            Run(kNow, 8,
                {Press(1.5, "GiftButton"), Press(3, "GetGiftButton"), Press(4, "GetGiftButton"),
                 Press(5, "BackButton"), Press(6.5, "GiftButton")});
        EXPECT_EQ(summary["coins"], 40 + c.gift);
        // The way to the gift shows its wait instead, so the last press stays on the menu.
        EXPECT_EQ(summary["menu"], "MainMenu");
        EXPECT_EQ(Gifts(), std::vector<int>{c.gift});
        const nlohmann::json state = Saved();
        EXPECT_EQ(state["Coins"], 40 + c.gift);
        EXPECT_EQ(state["FreeCoinsCollectedTimes"], 1);
        EXPECT_EQ(state["TotalCoinsEarned"], 0);
        const double ready = state["FreeCoinsReadyTime"].get<double>();
        EXPECT_GE(ready, kNow + 3 + kSecondWait);
        EXPECT_LE(ready, kNow + 4 + kSecondWait);
        // The wait is over ten minutes: the reminder is kept for the desktop, no earlier
        // than the gift (the allowed hours may move it later).
        std::ifstream schedule(data / "notifications.json");
        ASSERT_TRUE(schedule) << "no notifications.json";
        const nlohmann::json kept = nlohmann::json::parse(schedule);
        const nlohmann::json* gift = nullptr;
        for (const nlohmann::json& n : kept["notifications"]) {
            if (n["id"] == 1) gift = &n;
        }
        ASSERT_NE(gift, nullptr) << kept.dump();
        EXPECT_EQ((*gift)["title"], "Your gift is ready");
        EXPECT_GE((*gift)["due"].get<double>(), ready - 1);
    }
}

TEST_F(GiftFlow, ALaterLaunchPaysTheNextGiftOnlyFromItsReadyTime) {
    Player();
    Run(kNow, 5, {Press(1.5, "GiftButton"), Press(3, "GetGiftButton")});
    const double ready = Saved()["FreeCoinsReadyTime"].get<double>();
    ASSERT_GT(ready, kNow + kSecondWait);

    // Ten seconds before it is ready: the main menu shows the wait in place of the gift, and
    // nothing is paid.
    Run(ready - 10, 6, {Press(1.5, "GiftButton"), Press(3, "GetGiftButton")});
    EXPECT_EQ(Saved()["Coins"], 140);
    EXPECT_EQ(Gifts().size(), 1u);

    // Once it is ready: a gift of 10 to 190 gems, and the third wait.
    const double later = ready + 60;
    Run(later, 5, {Press(1.5, "GiftButton"), Press(3, "GetGiftButton")});
    const nlohmann::json state = Saved();
    const std::vector<int> gifts = Gifts();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[1] % 10, 0);
    EXPECT_GE(gifts[1], 10);
    EXPECT_LE(gifts[1], 190);
    EXPECT_EQ(state["Coins"], 140 + gifts[1]);
    EXPECT_EQ(state["FreeCoinsCollectedTimes"], 2);
    EXPECT_GE(state["FreeCoinsReadyTime"].get<double>(), later + 3 + kThirdWait);
    EXPECT_LE(state["FreeCoinsReadyTime"].get<double>(), later + 4 + kThirdWait);
}
