// The daily rewards over launches of the real program on consecutive local days (UTC here):
// a returning player's save, the main menu's daily reward button and the menu's collect
// button pressed by script, the result read with the state tool and the summary line.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"
#include "support/ScopedTimeZone.h"

namespace {

constexpr long long kNoon = 1766491200;  // 2025-12-23 12:00 UTC
constexpr long long kDay = 86400;

// Opens the daily reward menu from the main menu and collects, as a player would.
const std::string kCollect = Press(2, "DailyRewardConditionalMenuButton") +
                             Press(4, "GrantDailyRewardButton");

class DailyRewards : public GameSession {
protected:
    DailyRewards() : zone_("UTC") { seed = 3; }

    // A player who has played before, last here on the day before `day` (noon + day x
    // 24 h) with `streak` consecutive days so far.
    void ReturningPlayer(int day, int streak, nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json state{{"Version", "1.1.06"}, {"Visits", 3},     {"Games", 5},
                             {"CurrentLevel", 1},   {"LastLevel", 1},
                             {"LastVisitDate", (kNoon + (day - 1) * kDay) / kDay * kDay},
                             {"ConsecutiveDailyVisits", streak}};
        state.update(extra);
        WriteState(state);
    }
    // A launch on day `day` with the input script; the summary line.
    nlohmann::json Launch(int day, const std::string& input) {
        return Run(6, {input}, {"--now", std::to_string(kNoon + day * kDay)});
    }

    TestSupport::ScopedTimeZone zone_;
};

}  // namespace

TEST_F(DailyRewards, ConsecutiveDaysPayTheDaysCoinsOnceADayAndASkippedDayStartsAgain) {
    // Coins of catalogue/daily_rewards.json by consecutive day: 50, 75; days 3 and 5 carry
    // items, so the player is given them all beforehand and those days pay coins too.
    ReturningPlayer(0, 0,
                    {{"_OwnedWeapons", {"com.zelkor.mirkzal.normal", "com.zelkor.mirkzal.tripleshot",
                                        "com.zelkor.mirkzal.scattergun"}},
                     {"_OwnedSuits", {"com.zelkor.mirkzal.suitnormal", "com.zelkor.mirkzal.suitninja",
                                      "com.zelkor.mirkzal.suitnomad"}}});
    struct Visit {
        int day;
        bool collect;
        int coins;  // after the launch
        int streak;
        const char* menu;
    };
    const Visit visits[] = {
        {1, true, 50, 1, "MainMenu"},
        {1, true, 50, 1, "MainMenu"},    // the same day again: no button, nothing paid
        {2, false, 50, 2, "MainMenu"},   // not collected: the button stays, nothing paid
        {2, true, 50, 2, "MainMenu"},    // the day's second launch no longer offers it
        {3, true, 150, 3, "MainMenu"},   // day 3's item is owned: its coins, 100
        {5, true, 200, 1, "MainMenu"},   // day 4 skipped: day 1 again, 50
        {6, true, 275, 2, "MainMenu"},
    };
    for (const Visit& launch : visits) {
        SCOPED_TRACE("day " + std::to_string(launch.day));
        nlohmann::json summary = Launch(launch.day, launch.collect ? kCollect : "");
        EXPECT_EQ(summary["coins"], launch.coins);
        EXPECT_EQ(summary["menu"], launch.menu);
        nlohmann::json state = Saved();
        EXPECT_EQ(state["Coins"], launch.coins);
        EXPECT_EQ(state["ConsecutiveDailyVisits"], launch.streak);
    }
}

TEST_F(DailyRewards, TheDailyMenuShowsOnTheButtonAndAPressAfterCollectingPaysNothingMore) {
    ReturningPlayer(1, 0);
    // The button opens the menu; nothing is paid until the collect button.
    nlohmann::json opened = Launch(1, Press(2, "DailyRewardConditionalMenuButton"));
    EXPECT_EQ(opened["menu"], "DailyRewardMenu");
    EXPECT_EQ(opened["coins"], 0);
    // Collected, the button is gone and the menu left: presses where they were pay nothing.
    ReturningPlayer(1, 0);
    nlohmann::json twice = Launch(1, kCollect + Press(4.3, "GrantDailyRewardButton") +
                                          Press(5, "DailyRewardConditionalMenuButton") +
                                          Press(5.6, "GrantDailyRewardButton"));
    EXPECT_EQ(twice["coins"], 50);
    EXPECT_EQ(Saved()["FirstVisitToday"], false);
}

TEST_F(DailyRewards, TheCyclesLastDayGrantsTheGrandPrizeAndChoosesTheNextCycle) {
    ReturningPlayer(7, 6,
                    {{"ChosenGrandDailyReward", "suncannon"},
                     {"ChosenMiniDailyReward", {"", ""}},
                     {"Coins", 10}});
    nlohmann::json summary = Launch(7, kCollect);
    EXPECT_EQ(summary["coins"], 10);
    nlohmann::json state = Saved();
    EXPECT_EQ(state["ConsecutiveDailyVisits"], 7);
    EXPECT_EQ(state["CurrentWeapon"], "com.zelkor.mirkzal.suncannon");
    const std::vector<std::string> owned = state["_OwnedWeapons"];
    EXPECT_NE(std::find(owned.begin(), owned.end(), "com.zelkor.mirkzal.suncannon"), owned.end());
    // The next cycle's items are drawn among those not owned.
    ASSERT_TRUE(state["ChosenGrandDailyReward"].is_string());
    EXPECT_NE(state["ChosenGrandDailyReward"], "suncannon");
    EXPECT_EQ(state["ChosenMiniDailyReward"].size(), 2u);
}
