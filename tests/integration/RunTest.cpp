// Whole runs of the real program, headless: a run started from the main menu with an
// idle player, the built-in autoplay player finishing the first level, a run that starts
// in the second level, and a long autoplay game whose run resets follow long runs.
#include <gtest/gtest.h>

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

// A player who has played before (no tutorial, no first-visit menu) at `level`.
void WriteReturningPlayer(const std::filesystem::path& data, int level) {
    std::filesystem::create_directories(data);
    ProgramResult written = RunProgram(StateTool(), {"write", (data / "dat.a").string()},
                                       nlohmann::json{{"Version", "1.1.06"},
                                                      {"Visits", 3},
                                                      {"Games", 5},
                                                      {"CurrentLevel", level},
                                                      {"LastLevel", level}}
                                           .dump());
    ASSERT_EQ(written.exitCode, 0) << written.err;
}

nlohmann::json Show(const std::filesystem::path& data) {
    ProgramResult r = RunProgram(StateTool(), {"show", (data / "dat.a").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.exitCode == 0 ? nlohmann::json::parse(r.out) : nlohmann::json{};
}

std::vector<nlohmann::json> Events(const std::filesystem::path& file, const std::string& name) {
    std::vector<nlohmann::json> found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event.value("event", "") == name) found.push_back(std::move(event));
    }
    return found;
}

nlohmann::json Summary(const ProgramResult& r) {
    return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
}

// A press on the main menu's play button once the menu has moved in.
std::string PressPlay(const TempDir& dir) {
    std::string file = (dir / "play.txt").string();
    std::ofstream(file) << "3 press PlayButton\n";
    return file;
}

}  // namespace

TEST(Run, AnIdlePlayerIsCaughtByTheSunAndTheGameOverIsStored) {
    TempDir dir;
    std::filesystem::path data = dir / "data";
    WriteReturningPlayer(data, 1);
    std::string events = (dir / "events.jsonl").string();
    ProgramResult r =
        RunProgram(MIRKZAL_EXE, {"--headless", "--seconds", "90", "--data-dir", data.string(),
                                 "--input", PressPlay(dir), "--events-out", events, "--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json summary = Summary(r);
    EXPECT_EQ(summary["menu"], "GameOverMenu") << r.out;
    EXPECT_EQ(summary["games"], 6);

    std::vector<nlohmann::json> over = Events(events, "GameOver");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0]["success"], false);
    EXPECT_EQ(over[0]["level"], 1);
    const int score = over[0]["score"].get<int>();
    EXPECT_GT(score, 0);  // the motor carried the player some way first
    nlohmann::json state = Show(data);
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
    TempDir dir;
    std::filesystem::path data = dir / "data";
    WriteReturningPlayer(data, 2);
    std::string events = (dir / "events.jsonl").string();
    // With two levels open the play button leads to the levels screen, whose own play
    // button starts the run at the current level.
    std::string script = (dir / "play.txt").string();
    std::ofstream(script) << "3 press PlayButton\n5 press PlayButton\n";
    ProgramResult r =
        RunProgram(MIRKZAL_EXE, {"--headless", "--seconds", "90", "--data-dir", data.string(),
                                 "--input", script, "--events-out", events, "--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> started = Events(events, "GameStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["level"], 2);
    std::vector<nlohmann::json> over = Events(events, "GameOver");
    ASSERT_EQ(over.size(), 1u);
    // Level 1 is 500 long (assets/levels/levels.json): level 2's scores start there.
    EXPECT_GE(over[0]["score"].get<int>(), 500);
    EXPECT_EQ(Show(data)["Highscore"], over[0]["score"]);
}

// The autoplay player finishes level 1 within ten simulated minutes, whatever the seed.
class AutoplayRun : public testing::TestWithParam<int> {};

TEST_P(AutoplayRun, CompletesTheFirstLevel) {
    TempDir dir;
    std::filesystem::path data = dir / "data";
    std::string events = (dir / "events.jsonl").string();
    ProgramResult r =
        RunProgram(MIRKZAL_EXE, {"--headless", "--autoplay", "--seconds", "600", "--seed",
                                 std::to_string(GetParam()), "--data-dir", data.string(),
                                 "--events-out", events, "--until-level", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> over = Events(events, "GameOver");
    bool completed = false;
    for (const nlohmann::json& e : over) completed = completed || e["success"] == true;
    EXPECT_TRUE(completed) << over.size() << " runs, none completed the level; " << r.out;
    EXPECT_EQ(Summary(r)["last_level"], 2);
}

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
    EXPECT_EQ(Summary(r)["seconds"], GetParam().seconds);
    std::vector<nlohmann::json> over = Events(events, "GameOver");
    ASSERT_GE(over.size(), 4u);
    // A run started after the last reset.
    EXPECT_EQ(Events(events, "GameStarted").size(), over.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, testing::Values(LongGame{7, 900}, LongGame{33, 990}),
                         [](const testing::TestParamInfo<LongGame>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });
