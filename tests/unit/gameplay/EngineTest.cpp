/*
 * Runs the engine component in a small scene and checks its effect on game time, music, menus and
 * the back key. The base fixture builds templates, canvas, menu manager, run object and music
 * before any engine exists, because an engine acts on them once it is activated and a frame has
 * passed. Pausing is global state read back from the time scale, and two listeners on static
 * events count the changes. Most tests make the engine, run a frame, act, then check. A second
 * fixture gives the in-run menu a pause button, so a back key press or a move to the background
 * can be followed into the pause menu.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameImplTestSupport.h"
#include "gameplay/Engine.h"
#include "gameplay/Game.h"
#include "gameplay/ui/PauseButton.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "state/GameState.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/EnumNames.h"

using Zelkor::Gameplay::Engine;
using Zelkor::Gameplay::Game;
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;

namespace {

// The main scene's shell: a canvas with a menu manager whose start menu is the main menu
// (every screen a still template), the music playing, and a run object. The engine is
// made by the tests.
class EngineTest : public RunTesting::RunWorld {
protected:
    EngineTest() {
        Platform::Screen::SetSize(960, 540);
        // The manager builds a screen from the template named "Menus/" plus the enum's text, so a
        // menu that a test moves in has to be registered here first.
        for (Menu menu : {Menu::MainMenu, Menu::GameGuiMenu, Menu::PauseMenu, Menu::ExitPopup}) {
            runtime.RegisterTemplate(
                "Menus/" + Zelkor::Utils::EnumText(menu),
                [](Platform::GameObject& root) { root.AddComponent<Zelkor::UI::ZelkorMenu>(); });
        }
        Platform::GameObject* canvasObject = Platform::GameObject::Create("Canvas");
        auto& canvas = canvasObject->AddComponent<Platform::Canvas>();
        // The manager stays inactive until its canvas and start menu are set, so that activation
        // already finds both.
        menus = &Inactive<UIManager>("Menus");
        menus->canvas = &canvas;
        menus->currentMenu = Menu::MainMenu;
        menus->gameObject().SetActive(true);
        game = &Platform::GameObject::Create("Run")->AddComponent<Game>();
        // The events are static and outlive the fixture. The tokens are kept because the lambdas
        // capture this, and a listener left behind would write into a destroyed object.
        pausedToken = Engine::OnGamePausedEvent.Add([this] { ++paused; });
        unpausedToken = Engine::OnGameUnpausedEvent.Add([this] { ++unpaused; });
        // MusicPaused reads the first music source, so a track has to be playing before a test
        // pauses anything.
        Zelkor::Audio::AudioManager::PlayMusic(Zelkor::Audio::Music::Menu, 0);
    }
    ~EngineTest() override {
        Engine::OnGamePausedEvent.Remove(pausedToken);
        Engine::OnGameUnpausedEvent.Remove(unpausedToken);
        // The time scale is global, and several tests end while paused. Without this line the next
        // test would start with game time stopped.
        Platform::Time::SetTimeScale(1);
    }

    // Sets the flag while the object is still inactive, so the engine starts up with it. The start
    // menu moves in on a later frame, which is why callers usually follow with Frames(1).
    Engine& MakeEngine(bool shouldPauseMusic = true) {
        auto& engine = Inactive<Engine>("Engine");
        engine.shouldPauseMusic = shouldPauseMusic;
        engine.gameObject().SetActive(true);
        return engine;
    }
    // A paused track is recognised by its mute flag, not by a stopped source.
    bool MusicPaused() const { return audio->musicSources.at(0)->mute(); }
    // Looks the screen up under the canvas by the menu's enum text. A menu that was never moved in
    // has no object there and counts as not shown, and so does a screen whose parent is switched
    // off.
    bool Shown(Menu menu) const {
        const Platform::GameObject* screen =
            menus->canvas->gameObject().FindChild(Zelkor::Utils::EnumText(menu));
        return screen != nullptr && screen->activeInHierarchy();
    }

    UIManager* menus = nullptr;
    Game* game = nullptr;
    // Counts events since the fixture was made; a test that cares about one stretch sets the
    // counter back to 0 itself.
    int paused = 0;
    int unpaused = 0;
    Platform::EventToken pausedToken = 0;
    Platform::EventToken unpausedToken = 0;
};

TEST_F(EngineTest, CreationSetsTheClockAndPublishesTheEngine) {
    // Both values differ from the expected 1 and 60, so the checks below show that creation wrote
    // them.
    Platform::Time::SetTimeScale(0.5);
    Platform::Time::SetTargetFrameRate(30);
    Engine& engine = MakeEngine();
    EXPECT_EQ(Engine::instance, &engine);
    EXPECT_EQ(Platform::Time::timeScale(), 1);
    EXPECT_EQ(Platform::Time::targetFrameRate(), 60);
    Platform::GameObject::DestroyImmediate(&engine.gameObject());
    EXPECT_EQ(Engine::instance, nullptr);
}

TEST_F(EngineTest, CreationLoadsAMissingState) {
    // With no state at hand the engine has to bring one in itself, and it comes out with Visits at
    // 1, the count that TheFirstVisit test treats as a first visit.
    Zelkor::GameState::instance.reset();
    MakeEngine();
    ASSERT_TRUE(Zelkor::GameState::instance);
    EXPECT_EQ(Zelkor::GameState::instance->Visits, 1u);
}

// Pause and unpause are static calls that act on the global clock and the music together. The
// counters check that each call raises its event exactly once.
TEST_F(EngineTest, PausingStopsTimeAndMusicAndUnpausingResumesBoth) {
    MakeEngine();
    Frames(1);
    EXPECT_FALSE(Engine::IsPaused());
    Engine::OnGamePaused();
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_EQ(Platform::Time::timeScale(), 0);
    EXPECT_TRUE(MusicPaused());
    EXPECT_EQ(paused, 1);

    Engine::OnGameUnpaused();
    EXPECT_FALSE(Engine::IsPaused());
    EXPECT_EQ(Platform::Time::timeScale(), 1);
    EXPECT_FALSE(MusicPaused());
    EXPECT_EQ(unpaused, 1);
}

// The flag spares the music alone: the clock still stops and the paused event is still raised.
TEST_F(EngineTest, WithoutShouldPauseMusicOnlyTimeStops) {
    MakeEngine(false);
    Frames(1);
    Engine::OnGamePaused();
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_FALSE(MusicPaused());
    EXPECT_EQ(paused, 1);
}

TEST_F(EngineTest, ATimeScaleJustAboveZeroIsNotPaused) {
    // IsPaused is static and needs no engine. A scale of 0.001 must not be taken for zero, so a
    // comparison with a loose tolerance would fail here.
    Platform::Time::SetTimeScale(0.001);
    EXPECT_FALSE(Engine::IsPaused());
}

// The special menu needs both conditions. Visit 1 with the flag gives GameGuiMenu, while visit 2
// with the flag and visit 1 without it both keep MainMenu, the start menu of the scene.
TEST_F(EngineTest, TheFirstVisitOpensTheSpecialMenuAndLaterVisitsTheScenesMenu) {
    struct Case {
        std::uint32_t visits;
        bool special;
        Menu shown;
    };
    for (const Case& c : {Case{1, true, Menu::GameGuiMenu}, Case{2, true, Menu::MainMenu},
                          Case{1, false, Menu::MainMenu}}) {
        SCOPED_TRACE(std::to_string(c.visits) + (c.special ? " special" : ""));
        // The first case leaves GameGuiMenu as the current menu, so the scene's start menu is put
        // back for each case.
        menus->currentMenu = Menu::MainMenu;
        state->Visits = c.visits;
        auto& engine = Inactive<Engine>("Engine");
        engine.specialMenuOnFirstVisit = c.special;
        engine.gameObject().SetActive(true);
        Frames(1);
        EXPECT_EQ(menus->currentMenu, c.shown);
        EXPECT_TRUE(Shown(c.shown));
        // The screen is moved out and given a second to finish, and the engine is destroyed, so
        // that the next case does not find the old screen still shown or a second engine.
        menus->MoveMenuOut(menus->currentMenu);
        Seconds(1);
        Platform::GameObject::DestroyImmediate(&engine.gameObject());
    }
}

TEST_F(EngineTest, NoStartMenuMovesNothingIn) {
    menus->currentMenu = Menu::None;
    MakeEngine();
    Frames(1);
    EXPECT_EQ(menus->currentMenu, Menu::None);
    // No child under the canvas means that no screen was even created, not just that none is
    // visible.
    EXPECT_EQ(menus->canvas->gameObject().childCount(), 0u);
}

// No run has started, so the engine lifts its own pause on return. TheForegroundLeavesARunPaused
// covers the opposite case.
TEST_F(EngineTest, BackgroundInTheMenusPausesAndTheForegroundResumes) {
    MakeEngine();
    Frames(1);
    runtime.SetApplicationPaused(true);
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_TRUE(MusicPaused());
    EXPECT_EQ(paused, 1);

    runtime.SetApplicationPaused(false);
    EXPECT_FALSE(Engine::IsPaused());
    EXPECT_FALSE(MusicPaused());
    EXPECT_EQ(unpaused, 1);
}

// shouldPauseMusic governs an ordinary pause. Going to the background mutes the music whatever the
// flag says.
TEST_F(EngineTest, BackgroundPausesTheMusicEvenWhenPausingKeepsIt) {
    MakeEngine(false);
    Frames(1);
    runtime.SetApplicationPaused(true);
    EXPECT_TRUE(MusicPaused());
}

// During a run the player has to resume by hand, so time stays stopped after the return. The music
// differs: with the flag true it stays muted along with the pause, with the flag false the
// background's mute is lifted although the game is still paused.
TEST_F(EngineTest, TheForegroundLeavesARunPaused) {
    struct Case {
        bool shouldPauseMusic;
        bool musicPausedAfter;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.shouldPauseMusic);
        Engine& engine = MakeEngine(c.shouldPauseMusic);
        Frames(1);
        game->StartNewGame();
        ASSERT_TRUE(game->hasStarted());
        // Cleared so that the check below counts just the trip to the background and back, not
        // events from setup or from the case before.
        unpaused = 0;
        runtime.SetApplicationPaused(true);
        runtime.SetApplicationPaused(false);
        EXPECT_TRUE(Engine::IsPaused());
        EXPECT_EQ(unpaused, 0);
        EXPECT_EQ(MusicPaused(), c.musicPausedAfter);
        game->ResetGame();
        Platform::GameObject::DestroyImmediate(&engine.gameObject());
    }
}

// Without a run controller the engine cannot tell that no run is going on, and it keeps the pause
// just as it would during a run.
TEST_F(EngineTest, TheForegroundWithoutARunControllerLeavesTheGamePaused) {
    MakeEngine();
    Frames(1);
    Platform::GameObject::DestroyImmediate(&game->gameObject());
    ASSERT_EQ(Game::instance, nullptr);
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(false);
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_EQ(unpaused, 0);
}

// A result of true passes the key on to the menu manager's own handling; false means the engine
// has used it up.
TEST_F(EngineTest, TheBackKeyOutsideARunOrWhilePausedIsLeftToTheMenuManager) {
    Engine& engine = MakeEngine();
    Frames(1);
    // In the main menu.
    EXPECT_TRUE(engine.OnBackButton());
    // In the in-run menu but already paused.
    menus->currentMenu = Menu::GameGuiMenu;
    // The current menu was assigned directly and no in-run screen was moved in, so the last check
    // below finds no pause button to press.
    Engine::OnGamePaused();
    EXPECT_TRUE(engine.OnBackButton());
    // In the in-run menu without a pause button.
    Engine::OnGameUnpaused();
    EXPECT_TRUE(engine.OnBackButton());
    EXPECT_FALSE(Engine::IsPaused());
}

// The engine's answer comes back through the static OnBackButton chain. Once the engine is gone
// the chain has no link left and yields nullopt, which shows that the engine took its handler out.
TEST_F(EngineTest, TheEngineIsALinkOfTheMenuManagersBackKeyChain) {
    Engine& engine = MakeEngine();
    Frames(1);
    EXPECT_EQ(UIManager::OnBackButton.Invoke(), std::optional<bool>(true));
    Platform::GameObject::DestroyImmediate(&engine.gameObject());
    EXPECT_EQ(UIManager::OnBackButton.Invoke(), std::nullopt);
}

// The in-run menu with its pause button (pausing into the pause menu), shown during a run.
class EngineBackKeyTest : public EngineTest {
protected:
    EngineBackKeyTest() {
        // Uses a name the base fixture has already registered, so the in-run screen is now made
        // with a pause button. This has to come before StartRun, whose frame moves the screen in.
        runtime.RegisterTemplate("Menus/GameGuiMenu", [](Platform::GameObject& root) {
            root.AddComponent<Zelkor::UI::ZelkorMenu>();
            Platform::GameObject* button = Platform::GameObject::Create("Pause", &root);
            button->AddComponent<Platform::Button>();
            auto& pause = button->AddComponent<Zelkor::Gameplay::UI::PauseButton>();
            pause.pauseMenu = Menu::PauseMenu;
            pause.gameMenu = Menu::GameGuiMenu;
        });
        menus->currentMenu = Menu::GameGuiMenu;
    }
    // The frame after activation moves the in-run menu in, and with it the pause button. The
    // second after StartNewGame lets that move finish before a test presses anything.
    Engine& StartRun(bool promptForExit) {
        auto& engine = Inactive<Engine>("Engine");
        engine.promptForExitOnBackButtonFromGame = promptForExit;
        engine.gameObject().SetActive(true);
        Frames(1);
        game->StartNewGame();
        Seconds(1);
        return engine;
    }
};

TEST_F(EngineBackKeyTest, TheBackKeyDuringARunPausesBehindThePauseMenu) {
    Engine& engine = StartRun(false);
    ASSERT_NE(Engine::FindPauseButton(), nullptr);
    // False: the engine handled the key itself by pressing the pause button.
    EXPECT_FALSE(engine.OnBackButton());
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_EQ(paused, 1);
    // Menus move on real time, so the change to the pause menu completes although the time scale
    // is 0.
    Seconds(1);
    EXPECT_EQ(menus->currentMenu, Menu::PauseMenu);
    EXPECT_FALSE(menus->IsPopupShown(Menu::ExitPopup));
}

TEST_F(EngineBackKeyTest, WithPromptForExitTheExitPopupFollowsAfterTheMoveOutTimeInRealSeconds) {
    Engine& engine = StartRun(true);
    EXPECT_FALSE(engine.OnBackButton());
    ASSERT_TRUE(Engine::IsPaused());
    // Checks 0.1 s before the move-out time and then, after another 0.15 s, 0.05 s past it, so the
    // popup has to appear within that narrow window.
    Seconds(menus->MOVE_OUT_TIME - 0.1);
    EXPECT_FALSE(menus->IsPopupShown(Menu::ExitPopup));
    Seconds(0.15);  // on real time, while the game is paused
    EXPECT_TRUE(menus->IsPopupShown(Menu::ExitPopup));
    EXPECT_TRUE(Engine::IsPaused());
}

TEST_F(EngineBackKeyTest, TheEscapeKeyReachesTheEngineThroughTheMenuManager) {
    StartRun(false);
    // The queued key is picked up by the next frame, and the menu manager then passes it along its
    // back key chain to the engine.
    runtime.input().Queue(Platform::Key::Escape);
    Frames(1);
    EXPECT_TRUE(Engine::IsPaused());
    Seconds(1);
    EXPECT_EQ(menus->currentMenu, Menu::PauseMenu);
    EXPECT_FALSE(menus->IsPopupShown(Menu::ExitPopup));
}

// The first press pauses and returns false. The second finds the game paused and is passed on, so
// the pause menu can deal with it.
TEST_F(EngineBackKeyTest, TheBackKeyWhilePausedIsNotTheEnginesToHandle) {
    Engine& engine = StartRun(true);
    ASSERT_FALSE(engine.OnBackButton());
    EXPECT_TRUE(engine.OnBackButton());
}

// Going to the background here has the same outcome as the pause button: the pause menu comes in,
// and the return to the foreground neither unpauses the game nor brings the music back.
TEST_F(EngineBackKeyTest, GoingToTheBackgroundDuringARunPausesItBehindItsPauseMenuUntilResumed) {
    StartRun(false);
    runtime.SetApplicationPaused(true);
    EXPECT_TRUE(Engine::IsPaused());
    runtime.SetApplicationPaused(false);
    Seconds(1);
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_EQ(menus->currentMenu, Menu::PauseMenu);
    EXPECT_TRUE(MusicPaused());
}

TEST_F(EngineBackKeyTest, GoingToTheBackgroundOutsideTheInRunMenuPressesNoPauseButton) {
    StartRun(false);
    // The run is still going on, but its menu is no longer the current one. The game must pause
    // without pressing the pause button, which would replace MainMenu with the pause menu.
    menus->ToggleMenu(Menu::MainMenu);
    Seconds(1);
    runtime.SetApplicationPaused(true);
    Seconds(1);
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_EQ(menus->currentMenu, Menu::MainMenu);
}

}  // namespace
