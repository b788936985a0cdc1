// The main menu's new-item burst in the real program: a weapon won as the daily grand
// prize or in the lottery raises it, a press on it starts a run with that weapon, and the
// run clears it.
// The burst is a control, so whether it is on screen shows in whether a scripted press
// finds it (a press that finds nothing is reported on standard error and skipped).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramScript.h"
#include "support/ProgramRun.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

constexpr long long kNoon = 1766491200;  // 2025-12-23 12:00 UTC
constexpr long long kDay = 86400;

class NewItemBadge : public testing::Test {
protected:
    NewItemBadge() : zone_("UTC") { std::filesystem::create_directories(data); }

    void Write(const nlohmann::json& state) {
        ProgramResult written = RunProgram(StateTool(), {"write", file.string()}, state.dump());
        EXPECT_EQ(written.exitCode, 0) << written.err;
    }
    // On the seventh day of a streak, with the grand prize a weapon not yet owned.
    void OnTheSeventhDay() {
        Write({{"Version", "1.1.06"},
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
        const std::string script = (dir / "input.txt").string();
        std::ofstream(script) << input;
        ProgramResult r = RunProgram(
            MIRKZAL_EXE, {"--headless", "--seconds", "14", "--data-dir", data.string(), "--now",
                          std::to_string(kNoon + 7 * kDay), "--input", script, "--seed", "3"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        summary = r.exitCode == 0 ? nlohmann::json::parse(r.out.substr(0, r.out.find('\n')))
                                  : nlohmann::json::object();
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
    TempDir dir;
    std::filesystem::path data = dir / "data";
    std::filesystem::path file = data / "dat.a";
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

    ProgramResult shown = RunProgram(StateTool(), {"show", file.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(nlohmann::json::parse(shown.out)["CurrentWeapon"], "com.zelkor.mirkzal.suncannon");
}

TEST_F(NewItemBadge, AWeaponWonInTheLotteryRaisesTheBurstToo) {
    Write({{"Version", "1.1.06"},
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
