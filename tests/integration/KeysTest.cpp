// Keys and gamepad buttons through whole headless runs: the run's jump and fire keys take
// the way a touch takes (a held fire key is hold-to-shoot, as a held touch is), the pause
// keys pause and resume, and the arrows and Enter walk the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

class Keys : public GameSession {
protected:
    // A run of `seconds` from the save of a returning player (no tutorial) carrying
    // `weapon`, written afresh for each run; no adverts unless asked for.
    nlohmann::json Play(double seconds, const std::vector<std::string>& input,
                        bool ads = false) {
        std::filesystem::remove_all(data);
        WriteState(nlohmann::json{{"Version", "1.1.06"},
                                  {"Visits", 3},
                                  {"Games", 5},
                                  {"CurrentLevel", 1},
                                  {"LastLevel", 1},
                                  {"_OwnedWeapons", {"com.zelkor.mirkzal.normal", weapon}},
                                  {"CurrentWeapon", weapon}});
        std::filesystem::remove(events);
        return Run(seconds, input, ads ? std::vector<std::string>{} : AdsOff());
    }
    std::string weapon = "com.zelkor.mirkzal.normal";
    static long long Shots(const nlohmann::json& summary) {
        long long shots = 0;
        for (const auto& [bullet, count] : summary["shots_by_bullet"].items()) {
            shots += count.get<long long>();
        }
        return shots;
    }
};

const std::string kPlay = Press(3, "PlayButton");

std::string Line(double at, const std::string& verb, const std::string& key) {
    std::ostringstream line;
    line << at << " " << verb << " " << key << "\n";
    return line.str();
}

}  // namespace

TEST_F(Keys, EveryJumpKeyCarriesThePlayerOverTheObstaclesTheIdlePlayerIsCaughtAt) {
    nlohmann::json idle = Play(90, {kPlay});
    EXPECT_EQ(idle["menu"], "GameOverMenu");
    ASSERT_EQ(Events("GameOver").size(), 1u);  // caught by the sun at the first obstacle
    for (const char* key : {"space", "up", "w", "pad_a"}) {
        std::vector<std::string> input = {kPlay};
        for (int i = 0; i < 170; ++i) input.push_back(Line(4 + i * 0.5, "key", key));
        nlohmann::json summary = Play(90, input);
        EXPECT_TRUE(Events("GameOver").empty()) << key;
        EXPECT_EQ(summary["menu"], "GameGuiMenu") << key;
    }
}

TEST_F(Keys, AHeldFireKeyShootsAsAHeldTouchDoesAndATapShootsOnce) {
    weapon = "com.zelkor.mirkzal.rapidfire";
    const long long touch = Shots(Play(8, {kPlay, "5 down 0.75 0.5\n", "7 up 0.75 0.5\n"}));
    ASSERT_GT(touch, 5);  // the rapid gun shoots while held
    for (const char* key : {"enter", "rctrl", "f", "pad_x", "pad_rt"}) {
        EXPECT_EQ(Shots(Play(8, {kPlay, Line(5, "keydown", key), Line(7, "keyup", key)})), touch)
            << key;
        EXPECT_EQ(Shots(Play(8, {kPlay, Line(5, "key", key)})), 1) << key;
    }
    // A fire key let go of while the game is paused stops the fire when it resumes.
    const long long heldASecond =
        Shots(Play(12, {kPlay, Line(5, "keydown", "f"), Line(6, "keyup", "f")}));
    EXPECT_EQ(Shots(Play(12, {kPlay, Line(5, "keydown", "f"), Line(6, "key", "p"),
                              Line(6.5, "keyup", "f"), Line(7, "key", "p")})),
              heldASecond);
    // No key, no shot; a fire key in the main menu fires nothing.
    EXPECT_EQ(Shots(Play(8, {kPlay})), 0);
    EXPECT_EQ(Shots(Play(5, {Line(3, "keydown", "f")})), 0);
}

TEST_F(Keys, PauseKeysPauseTheRunAndResumeIt) {
    for (const char* key : {"p", "pad_start"}) {
        EXPECT_EQ(Play(8, {kPlay, Line(6, "key", key)})["menu"], "PauseMenu") << key;
        EXPECT_EQ(Play(11, {kPlay, Line(6, "key", key), Line(8, "key", key)})["menu"],
                  "GameGuiMenu")
            << key;
    }
    // In the pause menu, over the ad banner, the arrows walk its buttons: down once is the
    // resume button, twice the home button.
    EXPECT_EQ(Play(11, {kPlay, Line(6, "key", "p"), Line(8, "key", "down"),
                        Line(8.3, "key", "enter")}, true)["menu"],
              "GameGuiMenu");
    EXPECT_EQ(Play(11, {kPlay, Line(6, "key", "p"), Line(8, "key", "down"),
                        Line(8.2, "key", "down"), Line(8.4, "key", "enter")}, true)["menu"],
              "MainMenu");
    // Outside a run there is nothing to pause.
    EXPECT_EQ(Play(5, {Line(3, "key", "p")})["menu"], "MainMenu");
}

TEST_F(Keys, ArrowsAndEnterWalkTheMenusAndBackKeysGoBack) {
    struct Case {
        std::vector<std::string> input;
        const char* menu;
    };
    const std::vector<Case> cases = {
        // The first arrow focuses the largest control, the play button.
        {{Line(3, "key", "down"), Line(3.3, "key", "enter")}, "GameGuiMenu"},
        {{Line(3, "key", "pad_down"), Line(3.3, "key", "pad_a")}, "GameGuiMenu"},
        // The next one down is the settings button.
        {{Line(3, "key", "down"), Line(3.2, "key", "down"), Line(3.4, "key", "enter")},
         "SettingsMenu"},
        {{Line(3, "key", "down"), Line(3.2, "key", "down"), Line(3.4, "key", "enter"),
          Line(5, "key", "pad_b")},
         "MainMenu"},
        {{Line(3, "key", "down"), Line(3.2, "key", "down"), Line(3.4, "key", "enter"),
          Line(5, "key", "escape")},
         "MainMenu"},
        // Enter without a focus presses nothing.
        {{Line(3, "key", "enter")}, "MainMenu"},
        // Over a popup the focus goes to the popup's controls, not to the play button
        // behind it: the exit question's largest control keeps the game.
        {{Open(3, "ExitPopup"), Line(4, "key", "down"), Line(4.3, "key", "enter")},
         "MainMenu"},
        // A pointer press takes the focus away.
        {{Line(3, "key", "down"), "3.2 down 0.5 0.01\n", "3.25 up 0.5 0.01\n",
          Line(3.4, "key", "enter")},
         "MainMenu"},
    };
    for (const Case& c : cases) {
        nlohmann::json summary = Play(7, c.input);
        EXPECT_EQ(summary["menu"], c.menu) << c.input.front() << c.input.back();
        EXPECT_TRUE(summary["popup"].is_null()) << summary["popup"];
        EXPECT_EQ(summary["frames"], 420);  // nothing quit the game
    }
}
