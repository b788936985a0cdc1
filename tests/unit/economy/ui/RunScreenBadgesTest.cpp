/*
 * Checks when two run-screen markers draw themselves: the new-best badge, which follows the run's
 * high-score flag, and the best-score marker, which also depends on the level, the open menu and a
 * friend challenger. The fixture adds to RunScreenWorld what those decisions read: a run with a
 * chosen flag, a menu manager and a game engine. The best score must be set before the run is
 * reset, since the reset works out the flag from it; a widget is then built and asked ShouldDraw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScreenWorld.h"
#include "economy/ui/GameHighscore.h"
#include "economy/ui/HighscoreUI.h"
#include "gameplay/GameEngine.h"
#include "platform/canvas/Canvas.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"

namespace RunScreenTests {

class RunScreenBadges : public RunScreenWorld {
protected:
    using Menu = Zelkor::UI::Menu;

    // A run of level 2 (score 300) whose high-score flag is `broken`: it is set when the
    // best score is exactly the level's start.
    void RunWithBestBroken(bool broken) {
        // The level table has to exist before Run resets the controller, as the reset takes its
        // starting score of 300 from it. A best score of 1000 lies above that start, so the flag
        // stays clear.
        Levels();
        state->Highscore = broken ? 300 : 1000;
        Run();
        // A fatal assertion here leaves just this helper; the calling test goes on.
        ASSERT_EQ(run->highscoreBroken(), broken);
    }

    // A menu manager whose current menu is `menu`.
    void CurrentMenu(Menu menu) {
        // Built on the first call; later calls reuse the manager and change the current menu
        // alone.
        if (manager == nullptr) {
            Platform::GameObject* canvasObject = Platform::GameObject::Create("Canvas");
            auto& canvas = canvasObject->AddComponent<Platform::Canvas>();
            Platform::GameObject* object = Platform::GameObject::Create("UIManager");
            object->SetActive(false);
            manager = &object->AddComponent<Zelkor::UI::UIManager>();
            // Set while the object is inactive, so the canvas is in place when the manager starts.
            manager->canvas = &canvas;
            object->SetActive(true);
        }
        manager->currentMenu = menu;
    }

    // The game engine, with a friend challenger "friend" of `score` on its leaderboard.
    Product::GameEngine& Challenger(std::uint32_t score) {
        Platform::GameObject* object = Platform::GameObject::Create("Engine");
        object->SetActive(false);
        auto& engine = object->AddComponent<Product::GameEngine>();
        object->SetActive(true);
        engine.leaderboard.SetScore("friend", score);
        engine.challengerId = "friend";
        return engine;
    }

    Zelkor::UI::UIManager* manager = nullptr;
};

}  // namespace RunScreenTests

using RunScreenTests::RunScreenBadges;

TEST_F(RunScreenBadges, TheNewBestBadgeFollowsTheRunsHighScoreFlag) {
    struct Case {
        bool broken;
        bool showIfHighscore;
        bool drawn;
    };
    // The badge draws when the flag equals showIfHighscore, so one component can mark either
    // outcome.
    const std::vector<Case> cases = {
        {true, true, true}, {false, true, false}, {true, false, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.broken) + " " + std::to_string(c.showIfHighscore));
        RunWithBestBroken(c.broken);
        auto& badge = Widget<Product::UI::HighscoreUI>(
            [&](auto& b) { b.showIfHighscore = c.showIfHighscore; });
        EXPECT_EQ(badge.ShouldDraw(), c.drawn);
        badge.isEnabled = false;
        EXPECT_FALSE(badge.ShouldDraw());
        // Each pass builds its own run and level table, so both go before the next pass makes new
        // ones.
        Platform::GameObject::DestroyImmediate(&run->gameObject());
        Platform::GameObject::DestroyImmediate(Platform::GameObject::Find("Levels"));
    }
}

TEST_F(RunScreenBadges, WithoutARunControllerNoBestScoreCountsAsBroken) {
    // With no run the flag reads as false: a badge for an unbroken best is drawn, while the
    // default one, which waits for a broken best, is not.
    EXPECT_TRUE(
        Widget<Product::UI::HighscoreUI>([](auto& b) { b.showIfHighscore = false; }).ShouldDraw());
    EXPECT_FALSE(Widget<Product::UI::HighscoreUI>().ShouldDraw());
}

TEST_F(RunScreenBadges, TheBestScoreMarkerShowsInTheFurthestLevelOrOnTheResultScreens) {
    struct Case {
        const char* what;
        bool broken;
        std::uint32_t currentLevel;
        Menu menu;
        bool drawn;
    };
    // LastLevel is 2 in this world, so level 2 is the furthest and level 1 an earlier one.
    const std::vector<Case> cases = {
        {"running in the furthest level", false, 2, Menu::GameGuiMenu, true},
        {"a run that passed the best score", true, 2, Menu::GameGuiMenu, false},
        {"passed, even on the game-over screen", true, 2, Menu::GameOverMenu, false},
        {"replaying an earlier level", false, 1, Menu::GameGuiMenu, false},
        {"an earlier level, on the game-over screen", false, 1, Menu::GameOverMenu, true},
        {"an earlier level, in the levels menu", false, 1, Menu::LevelsMenu, true},
    };
    RunWithBestBroken(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run->ResetGame();
        state->Highscore = c.broken ? 300 : 1000;
        // Works out the flag again from the best score just set, with the run still in level 2.
        // The current level changes after this, so it leaves the flag as it is.
        run->ResetGame();
        state->CurrentLevel = c.currentLevel;
        CurrentMenu(c.menu);
        EXPECT_EQ(Widget<Product::UI::GameHighscore>().ShouldDraw(), c.drawn);
        // Without this the next pass would reset the run in level 1, where a best score of 300 is
        // not the level's start.
        state->CurrentLevel = 2;
    }
}

TEST_F(RunScreenBadges, AChallengerToRaceHidesTheBestScoreMarkerDuringTheRun) {
    RunWithBestBroken(false);
    CurrentMenu(Menu::GameGuiMenu);
    // The run is in level 2, scores 300 to 800; the best score is 1000.
    struct Case {
        const char* what;
        std::uint32_t challengerScore;
        bool hasChallenger;
    };
    // A challenger counts when its score is above the best and inside the current level: 900 fails
    // against the best of 1000, and 1500 lies past 799.
    const std::vector<Case> cases = {
        {"no challenger above the best score", 900, false},
        {"above the best score, beyond the current level", 1500, false},
    };
    Product::GameEngine& engine = Challenger(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.leaderboard.SetScore("friend", c.challengerScore);
        // HasChallenger can clear the id, as the end of the test shows, so it is set again for
        // each pass.
        engine.challengerId = "friend";
        EXPECT_EQ(Product::UI::GameHighscore::HasChallenger(), c.hasChallenger);
        EXPECT_TRUE(Widget<Product::UI::GameHighscore>().ShouldDraw());
    }

    // A best score of 500 inside the level, and a challenger at 700 to catch.
    state->Highscore = 500;
    // 700 is above the best of 500 and within 300 to 799, so both conditions hold.
    engine.leaderboard.SetScore("friend", 700);
    engine.challengerId = "friend";
    EXPECT_TRUE(Product::UI::GameHighscore::HasChallenger());
    EXPECT_FALSE(Widget<Product::UI::GameHighscore>().ShouldDraw());
    CurrentMenu(Menu::GameOverMenu);
    EXPECT_TRUE(Widget<Product::UI::GameHighscore>().ShouldDraw());

    // A challenger who has left the board is forgotten.
    engine.challengerId = "gone";
    // Asking is what clears the id, so this check has to come before the next one.
    EXPECT_FALSE(Product::UI::GameHighscore::HasChallenger());
    EXPECT_TRUE(engine.challengerId.empty());
}
