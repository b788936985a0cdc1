// The levels screen driven headless through the real program: a player with three open
// levels goes from the main menu's play button to the levels screen, taps a level and
// plays; the run starts at the level tapped, and a locked level cannot be chosen.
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

class LevelsFlow : public testing::Test {
protected:
    // A returning player at level 3 of three open levels, best score inside level 3.
    void Player() {
        std::filesystem::create_directories(data);
        ProgramResult written = RunProgram(StateTool(), {"write", (data / "dat.a").string()},
                                           nlohmann::json{{"Version", "1.1.06"},
                                                          {"Visits", 3},
                                                          {"Games", 5},
                                                          {"CurrentLevel", 3},
                                                          {"LastLevel", 3},
                                                          {"Highscore", 1450}}
                                               .dump());
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    nlohmann::json Run(double seconds, const std::string& input) {
        std::string script = (dir / "input.txt").string();
        std::ofstream(script) << input;
        ProgramResult r =
            RunProgram(MIRKZAL_EXE, {"--headless", "--seconds", std::to_string(seconds),
                                     "--data-dir", data.string(), "--input", script, "--events-out",
                                     events.string(), "--seed", "7"});
        err = r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (r.exitCode != 0) return {};
        return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    }
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(events);
        for (std::string line; std::getline(in, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") == name) found.push_back(std::move(event));
        }
        return found;
    }

    TempDir dir;
    std::filesystem::path data = dir / "data";
    std::filesystem::path events = dir / "events.jsonl";
    std::string err;
};

}  // namespace

TEST_F(LevelsFlow, PlayLeadsToTheLevelsScreenWhereATappedLevelIsWhereTheRunStarts) {
    Player();
    nlohmann::json shown = Run(4, Press(2, "PlayButton"));
    EXPECT_EQ(shown["menu"], "LevelsMenu") << err;

    std::filesystem::remove(events);
    nlohmann::json summary =
        Run(8, Press(2, "PlayButton") + Press(4, "Level2") + Press(6, "PlayButton"));
    EXPECT_EQ(summary["menu"], "GameGuiMenu") << err;
    EXPECT_EQ(summary["level"], 2);
    EXPECT_EQ(summary["last_level"], 3);
    std::vector<nlohmann::json> started = Events("GameStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["level"], 2);
    bool clicked = false;
    for (const nlohmann::json& click : Events("click")) {
        clicked = clicked || (click.value("id", "") == "level2" && click["menu"] == "LevelsMenu");
    }
    EXPECT_TRUE(clicked);
}

// Level 4 is locked: it shows its lock and no button, so the tap has nothing to press and
// the run starts at the current level.
TEST_F(LevelsFlow, ALockedLevelCannotBeChosen) {
    Player();
    nlohmann::json summary =
        Run(8, Press(2, "PlayButton") + Press(4, "Level4") + Press(6, "PlayButton"));
    EXPECT_EQ(summary["menu"], "GameGuiMenu") << err;
    EXPECT_EQ(summary["level"], 3);
    std::vector<nlohmann::json> started = Events("GameStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["level"], 3);
    EXPECT_NE(err.find("Level4"), std::string::npos) << err;
}
