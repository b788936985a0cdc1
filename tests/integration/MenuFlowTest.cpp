// The menus around a run, driven headless by scripted presses of the buttons by name,
// keys and menus opened as links, and by the autoplay player for ten simulated minutes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"
#include "support/ProgramRun.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;

namespace {

class MenuFlow : public GameSession {
protected:
    // A player who has played before: the game opens on the main menu, no tutorial.
    void ReturningPlayer() {
        WriteState(R"({"Version":"1.1.06","Visits":3,"Games":5,)"
                   R"("CurrentLevel":1,"LastLevel":1})");
    }
};

}  // namespace

TEST_F(MenuFlow, TheFirstLaunchOpensStraightIntoTheTutorialRun) {
    nlohmann::json summary = Run(5, {});
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(summary["games"], 1);
    ASSERT_EQ(Events("GameStarted").size(), 1u);
    EXPECT_EQ(Events("GameStarted")[0]["level"], 1);
}

TEST_F(MenuFlow, EscapeDuringARunPausesItAndTheSunWaits) {
    ReturningPlayer();
    // Unpaused, this idle run ends about 22 s in; paused at 6 s it is still on at 60 s.
    nlohmann::json summary = Run(60, {Press(3, "PlayButton"), Escape(6)});
    EXPECT_EQ(summary["menu"], "PauseMenu");
    EXPECT_EQ(summary["games"], 6);
    EXPECT_TRUE(Events("GameOver").empty());
}

TEST_F(MenuFlow, EscapeAgainOrTheResumeButtonReturnsToTheRun) {
    for (const std::string& resume : {Escape(8), Press(8, "ResumeButton")}) {
        SCOPED_TRACE(resume);
        ReturningPlayer();
        std::filesystem::remove(events);
        nlohmann::json during = Run(10, {Press(3, "PlayButton"), Escape(6), resume});
        EXPECT_EQ(during["menu"], "GameGuiMenu");
        // The run goes on to its end: the sun catches the idle player. (From the same save,
        // so no offer comes between the menu and the run.)
        ReturningPlayer();
        nlohmann::json after = Run(90, {Press(3, "PlayButton"), Escape(6), resume});
        EXPECT_EQ(after["menu"], "GameOverMenu");
        ASSERT_EQ(Events("GameOver").size(), 1u);
    }
}

// The way to the second run announces the challenger first (the generated challenger
// above the best score in level 1): its popup's play button leads on to the run.
TEST_F(MenuFlow, PlayAgainStartsASecondRun) {
    ReturningPlayer();
    nlohmann::json summary = Run(40,
                                 {Press(3, "PlayButton"), Press(32, "PlayAgainButton"),
                                  Press(34, "PlayButton")},
                                 AdsOff());
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(summary["games"], 7);
    EXPECT_EQ(Events("GameStarted").size(), 2u);
    EXPECT_EQ(Events("GameOver").size(), 1u);
    EXPECT_EQ(Events("FBChallenger").size(), 1u);
}

TEST_F(MenuFlow, TheAutoplayPlayerStaysInThePlayLoopForTenMinutes) {
    nlohmann::json summary = Run(600, {}, {"--autoplay"});
    const std::string menu = summary.value("menu", "");
    EXPECT_TRUE(menu == "GameGuiMenu" || menu == "GameOverMenu") << summary;
    // It finished runs and started new ones through the game-over screen's button.
    const std::size_t over = Events("GameOver").size();
    EXPECT_GE(over, 2u);
    EXPECT_GE(Events("GameStarted").size(), over);
    EXPECT_EQ(summary["games"], Events("GameStarted").size());
    EXPECT_TRUE(Events("ERROR").empty());
}

TEST_F(MenuFlow, APressNamesTheKthControlAndAMissingOneIsWarnedAboutOnceAndSkipped) {
    ReturningPlayer();
    // The main menu has one play button: a second is not on screen, and neither is a
    // control of a name no screen uses; the script goes on to the first.
    nlohmann::json summary =
        Run(5, {Press(2, "PlayButton:2"), Press(2.5, "NoSuchButton"), Press(3, "PlayButton:1")});
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(summary["games"], 6);
    ASSERT_EQ(Warnings("NoSuchButton").size(), 1u) << err;
    EXPECT_NE(Warnings("NoSuchButton")[0].find("2.5 s"), std::string::npos) << err;
    ASSERT_EQ(Warnings("\"PlayButton\" number 2").size(), 1u) << err;
    EXPECT_NE(Warnings("\"PlayButton\" number 2")[0].find("at 2 s"), std::string::npos) << err;
}

TEST_F(MenuFlow, OpenTogglesToAMenuOrShowsAPopupAsALinkWould) {
    struct Case {
        const char* menu;
        const char* current;
        nlohmann::json popup;
    };
    const Case cases[] = {
        {"SettingsMenu", "SettingsMenu", nullptr},
        {"ExitPopup", "MainMenu", "ExitPopup"},
        {"MainMenu", "MainMenu", nullptr},  // already there: it stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        ReturningPlayer();
        nlohmann::json summary = Run(5, {Open(3, c.menu)});
        EXPECT_EQ(summary["menu"], c.current);
        EXPECT_EQ(summary["popup"], c.popup);
    }
    // The settings opened by a link are left with their back button, as when reached by hand.
    nlohmann::json back = Run(8, {Open(3, "SettingsMenu"), Press(5, "BackButton")});
    EXPECT_EQ(back["menu"], "MainMenu");
    EXPECT_TRUE(Warnings("BackButton").empty()) << err;
}

TEST_F(MenuFlow, AnUnknownMenuIsABadScriptNamedByItsLine) {
    std::string script = (dir / "input.txt").string();
    std::ofstream(script) << "1 press PlayButton\n2 open MainMenu\n3 open ShopMenu\n4 open None\n";
    ProgramResult r = RunProgram(MIRKZAL_EXE, {"--headless", "--frames", "10", "--data-dir",
                                               data.string(), "--input", script});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--input: " + script + ":3: unknown menu \"ShopMenu\""), std::string::npos)
        << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::filesystem::exists(data / "dat.a"));
}

TEST_F(MenuFlow, TheSummaryCountsExperienceAndOwnedItems) {
    nlohmann::json summary = Run(2, {});
    ASSERT_TRUE(summary.contains("popup")) << summary;
    EXPECT_TRUE(summary["popup"].is_null());
    for (const char* key : {"xp", "owned_weapons", "owned_suits"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(summary[key].is_number_integer()) << summary;
        EXPECT_GE(summary[key].get<long long>(), 0);
    }
    // A first launch owns the starting weapon and suit.
    EXPECT_GE(summary["owned_weapons"].get<long long>(), 1);
    EXPECT_GE(summary["owned_suits"].get<long long>(), 1);
}

// The offers between menus: with a run count at which the starter pack is due (its first
// time is run 2, then every 4), the main menu picks it and it comes between the play
// button and the run; closing it leads on to the run.
TEST_F(MenuFlow, AnOfferDueAtThisRunCountComesBetweenTheMenuAndTheRun) {
    struct Case {
        int games;
        const char* popup;  // on screen 2 s after the press; null: none
    };
    for (const Case& c : {Case{6, "StarterPackPopup"}, Case{5, nullptr}}) {
        SCOPED_TRACE(c.games);
        std::filesystem::remove_all(data);
        ASSERT_NO_FATAL_FAILURE(
            WriteState(R"({"Version":"1.1.06","Visits":3,"CurrentLevel":1,"LastLevel":1,"Games":)" +
                       std::to_string(c.games) + "}"));
        nlohmann::json shown = Run(5, {Press(3, "PlayButton")});
        if (c.popup != nullptr) {
            EXPECT_EQ(shown["popup"], c.popup);
            EXPECT_EQ(shown["games"], c.games);  // no run yet
        } else {
            EXPECT_EQ(shown["popup"], nullptr);
            EXPECT_EQ(shown["menu"], "GameGuiMenu");
        }
    }
    // Closed, the way goes on to the run.
    std::filesystem::remove_all(data);
    ASSERT_NO_FATAL_FAILURE(
        WriteState(R"({"Version":"1.1.06","Visits":3,"CurrentLevel":1,"LastLevel":1,"Games":6})"));
    nlohmann::json closed = Run(8, {Press(3, "PlayButton"), Press(5, "StarterPackCloseButton")});
    EXPECT_EQ(closed["popup"], nullptr);
    EXPECT_EQ(closed["menu"], "GameGuiMenu");
    EXPECT_EQ(closed["games"], 7);
}
