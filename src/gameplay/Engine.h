#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/Menu.h"

namespace Zelkor::Gameplay::UI {
class PauseButton;
}  // namespace Zelkor::Gameplay::UI

namespace Zelkor::UI {
class UIManager;
}  // namespace Zelkor::UI

namespace Zelkor::Gameplay {

// The single shell object of the main scene: fixes the frame rate, owns the global pause
// (the engine's time scale: 0 paused, 1 otherwise), reacts to the application going to
// the background and coming back, takes part in the menu manager's back-key chain and
// chooses the first menu shown after launch.
//
// Every pause goes through OnGamePaused and every resume through OnGameUnpaused, so the
// two events mirror the time scale. Both work without an engine object (the music
// switch then follows the default of `shouldPauseMusic`).
class Engine : public Platform::Component {
public:
    // The live engine, published when it is created; null otherwise.
    static Engine* instance;

    // Scene values.
    // The back key during a run pauses and then offers the exit popup.
    bool promptForExitOnBackButtonFromGame = false;
    // On the first visit, start in `specialMenuForFirstVisit` instead of the scene's menu.
    bool specialMenuOnFirstVisit = true;
    Zelkor::UI::Menu specialMenuForFirstVisit = Zelkor::UI::Menu::GameGuiMenu;
    // Pausing the game also pauses the music.
    bool shouldPauseMusic = true;

    // Raised after every pause and after every unpause.
    static Platform::Event<> OnGamePausedEvent;
    static Platform::Event<> OnGameUnpausedEvent;

    // The time scale is exactly 0.
    static bool IsPaused();
    // Time scale 0; the music pauses too when `shouldPauseMusic`; raises OnGamePausedEvent.
    static void OnGamePaused();
    // Time scale 1; resumes the music (the music switch permitting); raises
    // OnGameUnpausedEvent.
    static void OnGameUnpaused();

    // Publishes `instance`, sets the time scale to 1 and the target frame rate to 60, and
    // loads the player state when there is none.
    void Awake() override;
    // Joins the back-key chain, picks the first menu (specialMenuForFirstVisit on the
    // first visit) and moves it in.
    void Start() override;
    void Update() override {}
    void OnDestroy() override;

    // The menu Start moves in first with `menus`: specialMenuForFirstVisit on the first
    // visit (as the loaded player state says), else the manager's current menu.
    Zelkor::UI::Menu FirstMenu(const Zelkor::UI::UIManager& menus) const;

    // The shell's link in the back-key chain, asked when no popup is open and the menu
    // history has nothing to go back to. During a run (in the in-run or the pause menu,
    // not yet paused) it presses the pause button and, with
    // `promptForExitOnBackButtonFromGame`, shows the exit popup MOVE_OUT_TIME real seconds
    // later; false then (handled). True (not handled: the exit popup opens) when already
    // paused, in another menu, or without a pause button.
    virtual bool OnBackButton();

    // To the background (`pausing`): pauses the run behind its pause menu, the game and
    // the music. Back: in the menus (a run controller but no run) the game resumes; with
    // a run it stays paused, and the music resumes only when pausing does not pause it.
    void OnApplicationPause(bool pausing) override;

    // The first active pause button under the menu manager's canvas, or null.
    static UI::PauseButton* FindPauseButton();

private:
    Platform::EventToken backButtonToken_ = 0;
};

}  // namespace Zelkor::Gameplay
