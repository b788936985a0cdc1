// The levels screen driven headless through the real program: a player with three open
// levels goes from the main menu's play button to the levels screen, taps a level and
// plays; the run starts at the level tapped, and a locked level cannot be chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

class LevelsFlow : public GameSession {
protected:
    // A returning player at level 3 of three open levels, best score inside level 3.
    void Player() {
        WriteState(nlohmann::json{{"Version", "1.1.06"},
                                  {"Visits", 3},
                                  {"Games", 5},
                                  {"CurrentLevel", 3},
                                  {"LastLevel", 3},
                                  {"Highscore", 1450}});
    }
};

}  // namespace

TEST_F(LevelsFlow, PlayLeadsToTheLevelsScreenWhereATappedLevelIsWhereTheRunStarts) {
    Player();
    nlohmann::json shown = Run(4, {Press(2, "PlayButton")});
    EXPECT_EQ(shown["menu"], "LevelsMenu") << err;

    std::filesystem::remove(events);
    nlohmann::json summary =
        Run(8, {Press(2, "PlayButton"), Press(4, "Level2"), Press(6, "PlayButton")});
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
        Run(8, {Press(2, "PlayButton"), Press(4, "Level4"), Press(6, "PlayButton")});
    EXPECT_EQ(summary["menu"], "GameGuiMenu") << err;
    EXPECT_EQ(summary["level"], 3);
    std::vector<nlohmann::json> started = Events("GameStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["level"], 3);
    EXPECT_NE(err.find("Level4"), std::string::npos) << err;
}
