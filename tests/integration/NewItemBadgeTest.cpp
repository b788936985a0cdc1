// The main menu's new-item burst in the real program: a weapon won as the daily grand
// prize or in the lottery raises it, a press on it starts a run with that weapon, and the
// run clears it.
// The burst is a control, so whether it is on screen shows in whether a scripted press
// finds it (a press that finds nothing is reported on standard error and skipped).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameSession.h"
#include "ProgramScript.h"
#include "support/ProgramRun.h"
#include "support/ScopedTimeZone.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;

namespace {

constexpr long long kNoon = 1766491200;  // 2025-12-23 12:00 UTC
constexpr long long kDay = 86400;

class NewItemBadge : public GameSession {
protected:
    NewItemBadge() : zone_("UTC") { seed = 3; }

    // On the seventh day of a streak, with the grand prize a weapon not yet owned.
    void OnTheSeventhDay() {
        WriteState(nlohmann::json{{"Version", "1.1.06"},
                                  {"Visits", 3},
                                  {"Games", 5},
                                  {"CurrentLevel", 1},
                                  {"LastLevel", 1},
                                  {"LastVisitDate", (kNoon + 6 * kDay) / kDay * kDay},
                                  {"ConsecutiveDailyVisits", 6},
                                  {"ChosenGrandDailyReward", "suncannon"},
                                  {"ChosenMiniDailyReward", {"", ""}}});
    }
    // A launch on the seventh day with the script; the result, its summary in `summary`.
    ProgramResult Launch(const std::string& input) {
        ProgramResult r = Start(14, {input}, {"--now", std::to_string(kNoon + 7 * kDay)});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        summary = r.exitCode == 0 ? SummaryLine(r) : nlohmann::json::object();
        return r;
    }
    // Whether the press of script line `line` found no `control` (its warning names both).
    static bool Skipped(const ProgramResult& r, int line, const std::string& control) {
        const std::size_t at = r.err.find("input script line " + std::to_string(line) + ": ");
        if (at == std::string::npos) return false;
        const std::string warning = r.err.substr(at, r.err.find('\n', at) - at);
        return warning.find("no control \"" + control + "\"") != std::string::npos;
    }

    TestSupport::ScopedTimeZone zone_;
    nlohmann::json summary;
};

}  // namespace

TEST_F(NewItemBadge, AWeaponWonAsTheDailyPrizeRaisesTheBurstWhoseRunClearsIt) {
    OnTheSeventhDay();
    // Script lines 1 to 7.
    const ProgramResult r =
        Launch(Press(1.5, "NewItemButton") + Press(2, "DailyRewardConditionalMenuButton") +
               Press(4, "GrantDailyRewardButton") + Press(7, "NewItemButton") +
               Press(9, "PauseButton") + Press(10.5, "HomeButton") + Press(12.5, "NewItemButton"));
    // Nothing new before the prize: the press finds no burst and no run starts.
    EXPECT_TRUE(Skipped(r, 1, "NewItemButton")) << r.err;
    // After it, the burst is there and starts a run; that run cleared it, so back on the
    // main menu the last press finds nothing again.
    EXPECT_FALSE(Skipped(r, 4, "NewItemButton")) << r.err;
    EXPECT_TRUE(Skipped(r, 7, "NewItemButton")) << r.err;
    EXPECT_EQ(summary["menu"], "MainMenu");
    EXPECT_EQ(summary["games"], 6) << "one run, from the burst";

    ProgramResult shown = RunProgram(StateTool(), {"show", stateFile.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(nlohmann::json::parse(shown.out)["CurrentWeapon"], "com.zelkor.mirkzal.suncannon");
}

TEST_F(NewItemBadge, AWeaponWonInTheLotteryRaisesTheBurstToo) {
    WriteState(nlohmann::json{{"Version", "1.1.06"},
                              {"Visits", 3},
                              {"Games", 5},
                              {"CurrentLevel", 1},
                              {"LastLevel", 1},
                              {"Coins", 700}});
    const ProgramResult r =
        Launch(Press(1, "NewItemButton") + "2 open LotteryMenu\n" + Press(4, "StartLotteryButton") +
               Press(9, "AfterLotteryButton") + Press(11, "NewItemButton"));
    EXPECT_TRUE(Skipped(r, 1, "NewItemButton")) << r.err;
    EXPECT_FALSE(Skipped(r, 5, "NewItemButton")) << r.err;
    EXPECT_EQ(summary["coins"], 200) << "the spin was paid";
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(summary["games"], 6);
}
