// Whole runs of the real program, headless: a run started from the main menu with an
// idle player, the built-in autoplay player finishing the first level, a run that starts
// in the second level, and a long autoplay game whose run resets follow long runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramScript.h"
#include "ProgramSession.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

// A player who has played before (no tutorial, no first-visit menu) at `level`.
void WriteReturningPlayer(const ProgramSession& game, int level) {
    game.WriteState(nlohmann::json{{"Version", "1.1.06"},
                                   {"Visits", 3},
                                   {"Games", 5},
                                   {"CurrentLevel", level},
                                   {"LastLevel", level}});
}

// A press on the main menu's play button once the menu has moved in.
const std::string kPressPlay = Press(3, "PlayButton");

}  // namespace

TEST(Run, AnIdlePlayerIsCaughtByTheSunAndTheGameOverIsStored) {
    ProgramSession game;
    WriteReturningPlayer(game, 1);
    ProgramResult r = game.Start(90, {kPressPlay});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json summary = SummaryLine(r);
    EXPECT_EQ(summary["menu"], "GameOverMenu") << r.out;
    EXPECT_EQ(summary["games"], 6);

    std::vector<nlohmann::json> over = game.Events("GameOver");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0]["success"], false);
    EXPECT_EQ(over[0]["level"], 1);
    const int score = over[0]["score"].get<int>();
    EXPECT_GT(score, 0);  // the motor carried the player some way first
    nlohmann::json state = game.Saved();
    EXPECT_EQ(state["Games"], 6);
    EXPECT_EQ(state["Highscore"], score);
    EXPECT_EQ(state["Xp"], score);
    EXPECT_EQ(state["MaxSecondsInGame"], over[0]["time"]);
    EXPECT_GT(state["MaxSecondsInGame"].get<int>(), 2);
    EXPECT_EQ(state["MaxCoinsInGame"], over[0]["coins"]);
    EXPECT_EQ(state["Coins"], over[0]["coins"]);
    EXPECT_EQ(state["CurrentLevel"], 1);
}

TEST(Run, ARunStartedInLevelTwoStartsAtTheFirstLevelsLength) {
    ProgramSession game;
    WriteReturningPlayer(game, 2);
    // With two levels open the play button leads to the levels screen, whose own play
    // button starts the run at the current level.
    ProgramResult r = game.Start(90, {kPressPlay, Press(5, "PlayButton")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> started = game.Events("GameStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["level"], 2);
    std::vector<nlohmann::json> over = game.Events("GameOver");
    ASSERT_EQ(over.size(), 1u);
    // Level 1 is 500 long (assets/levels/levels.json): level 2's scores start there.
    EXPECT_GE(over[0]["score"].get<int>(), 500);
    EXPECT_EQ(game.Saved()["Highscore"], over[0]["score"]);
}

// The autoplay player finishes level 1 within ten simulated minutes, whatever the seed.
class AutoplayRun : public testing::TestWithParam<int> {};

TEST_P(AutoplayRun, CompletesTheFirstLevel) {
    ProgramSession game;
    game.seed = GetParam();
    ProgramResult r = game.Start(600, {}, {"--autoplay", "--until-level", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> over = game.Events("GameOver");
    bool completed = false;
    for (const nlohmann::json& e : over) completed = completed || e["success"] == true;
    EXPECT_TRUE(completed) << over.size() << " runs, none completed the level; " << r.out;
    EXPECT_EQ(SummaryLine(r)["last_level"], 2);
}

// Each value becomes a test of its own and reaches the program as its seed through GetParam, so a
// failure tells which seed caused it.
INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayRun, testing::Values(1, 2, 3));

// Long autoplay games of many runs: the horizon decorations once drifted off their ring
// over the runs, and the run reset that brought them back from the end of a long run then
// never ended (seeds 7 and 33 hung so, about 629 s and 989 s in, with the game of then;
// seed 7 now plays longer, winning runs, so it plays 900 s to reach as many resets).
// Which runs a seed plays changes with any change to play, so the test asks for many runs
// and resets that all end; the scroller's own tests hold the exact cases.
struct LongGame {
    int seed;
    int seconds;
};

class LongPlay : public testing::TestWithParam<LongGame> {};

TEST_P(LongPlay, EveryRunResetEndsAndTheNextRunStarts) {
    TempDir dir;
    std::filesystem::path data = dir / "data";
    std::string events = (dir / "events.jsonl").string();
    const std::string seconds = std::to_string(GetParam().seconds);
    // A hang ends in the time limit (exit status 124) rather than holding the test.
    ProgramResult r =
        RunProgram("/usr/bin/timeout", {"120", MIRKZAL_EXE, "--headless", "--autoplay", "--seconds",
                                        seconds, "--seed", std::to_string(GetParam().seed),
                                        "--data-dir", data.string(), "--events-out", events});
    ASSERT_EQ(r.exitCode, 0) << (r.exitCode == 124 ? "no end within 120 s" : r.err);
    EXPECT_EQ(SummaryLine(r)["seconds"], GetParam().seconds);
    std::vector<nlohmann::json> over = ReadEvents(events, "GameOver");
    ASSERT_GE(over.size(), 4u);
    // A run started after the last reset.
    EXPECT_EQ(ReadEvents(events, "GameStarted").size(), over.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, testing::Values(LongGame{7, 900}, LongGame{33, 990}),
                         [](const testing::TestParamInfo<LongGame>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });
