/*
 * Moves between menus and checks what that does to the run: GameStarter on the in-run menu starts,
 * pauses or resumes it, GameRestarter on the main menu ends it, and GameStartButton starts a new
 * one per click. `state->Games` tells a new run from a resumed one, and the time scale tells
 * whether the world moves.
 */
#include <gtest/gtest.h>

#include "RunControlsWorld.h"
#include "gameplay/ui/GameRestarter.h"
#include "gameplay/ui/GameStartButton.h"
#include "gameplay/ui/GameStarter.h"
#include "platform/canvas/Button.h"
#include "platform/time/Time.h"

using Zelkor::Gameplay::UI::GameRestarter;
using Zelkor::Gameplay::UI::GameStartButton;
using Zelkor::Gameplay::UI::GameStarter;

namespace {

// The in-run menu carries the starter; the main menu a restarter; the weapons menu
// nothing of the run.
class GameStarterTest : public RunControlsTest::RunControlsWorld {
protected:
    GameStarterTest() {
        Screen(Menu::GameGuiMenu, [](GameObject& root) { root.AddComponent<GameStarter>(); });
        Screen(Menu::MainMenu, [](GameObject& root) { root.AddComponent<GameRestarter>(); });
        Screen(Menu::WeaponsMenu);
        Screen(Menu::GameOverMenu);
    }
    void Go(Menu menu) {
        // Settling lets the menu change finish before anything is checked.
        manager->ToggleMenu(menu);
        Settle();
    }
};

}  // namespace

TEST_F(GameStarterTest, ShowingTheInRunMenuStartsARun) {
    Go(Menu::GameGuiMenu);
    EXPECT_TRUE(RunExists());
    EXPECT_EQ(state->Games, 1u);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(run->isRunning());
}

TEST_F(GameStarterTest, LeavingTheInRunMenuPausesAndComingBackResumesWithoutAReset) {
    Go(Menu::GameGuiMenu);
    Seconds(2);
    // Kept to compare after the pause: a reset would give the run a new start time.
    const float startTime = run->startTime;

    Go(Menu::WeaponsMenu);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(RunExists());
    const double pausedAt = Platform::Time::time();
    // Sixty frames go by, but at time scale 0 the game time must not advance.
    Seconds(1);
    EXPECT_EQ(Platform::Time::time(), pausedAt);

    Go(Menu::GameGuiMenu);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(RunExists());
    EXPECT_EQ(state->Games, 1u);
    EXPECT_EQ(run->startTime, startTime);
}

TEST_F(GameStarterTest, LeavingWithoutARunDoesNotPause) {
    Go(Menu::GameGuiMenu);
    // The game over ends the run and brings up the game over menu, so the in-run menu is left with
    // no run to pause. A pause here would leave the time scale at 0.
    run->OnGameOver();
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::GameOverMenu);
    EXPECT_FALSE(RunExists());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(GameStarterTest, TheRestarterPutsTheWorldBackWithoutStartingARun) {
    Go(Menu::GameGuiMenu);
    // Leaving for the main menu pauses the run; drawing the main menu ends it and lets
    // the menus run on.
    Go(Menu::MainMenu);
    EXPECT_FALSE(RunExists());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(state->Games, 1u);

    // So the in-run menu starts a new run.
    Go(Menu::GameGuiMenu);
    EXPECT_TRUE(RunExists());
    EXPECT_EQ(state->Games, 2u);
}

TEST_F(GameStarterTest, TheStartButtonStartsANewRunOnEveryClick) {
    GameObject* object = GameObject::Create("Play", canvasObject);
    auto& button = object->AddComponent<Platform::Button>();
    object->AddComponent<GameStartButton>();
    // Gives the newly added components a frame before the first click.
    Frames(1);
    button.Click();
    EXPECT_TRUE(RunExists());
    EXPECT_EQ(state->Games, 1u);
    button.Click();
    // The second click comes while the first run is still going on, and counts as another game.
    EXPECT_EQ(state->Games, 2u);
}
