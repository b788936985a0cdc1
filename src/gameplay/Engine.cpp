/*
 * Runs the global pause through the time scale and handles launch, the back key and trips to the
 * background. Awake prepares the time scale and player state that Start needs to pick and move in
 * the first menu. The pause functions are static and tell the rest of the game through events,
 * while the back key and backgrounding of a run go through the pause button, so its menu appears
 * too.
 */
#include "gameplay/Engine.h"

#include "audio/AudioManager.h"
#include "gameplay/Game.h"
#include "gameplay/ui/PauseButton.h"
#include "platform/canvas/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/UIManager.h"
#include "utils/CoroutineUtils.h"

namespace Zelkor::Gameplay {

namespace {

constexpr int TARGET_FRAME_RATE = 60;

}  // namespace

Engine* Engine::instance = nullptr;
Platform::Event<> Engine::OnGamePausedEvent;
Platform::Event<> Engine::OnGameUnpausedEvent;

bool Engine::IsPaused() {
    return Platform::Time::timeScale() == 0;
}

void Engine::OnGamePaused() {
    // The scale changes before the event is raised, so a listener that asks IsPaused already gets
    // true.
    Platform::Time::SetTimeScale(0);
    const bool pauseMusic = instance == nullptr || instance->shouldPauseMusic;
    if (pauseMusic) Audio::AudioManager::PauseMusic();
    OnGamePausedEvent.Raise();
}

void Engine::OnGameUnpaused() {
    Platform::Time::SetTimeScale(1);
    Audio::AudioManager::UnpauseMusic();
    OnGameUnpausedEvent.Raise();
}

void Engine::Awake() {
    instance = this;
    // Set directly, so no unpause event is raised and the music is not touched at creation.
    Platform::Time::SetTimeScale(1);
    Platform::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    // FirstMenu reads the visit count from this state, so it has to be loaded before Start.
    if (!GameState::instance) GameStateManager::Load();
}

void Engine::Start() {
    backButtonToken_ = Zelkor::UI::UIManager::OnBackButton.Add([this] { return OnBackButton(); });
    Zelkor::UI::UIManager* menus = Zelkor::UI::UIManager::instance;
    if (menus != nullptr) {
        // The choice is stored before the menu moves in, so the manager's current menu and the one
        // on screen agree.
        menus->currentMenu = FirstMenu(*menus);
        if (menus->currentMenu != Zelkor::UI::Menu::None) menus->MoveMenuIn(menus->currentMenu);
    }
    // Unreferenced pictures and sounds are freed with their last user, so there is nothing
    // left over to release here.
}

Zelkor::UI::Menu Engine::FirstMenu(const Zelkor::UI::UIManager& menus) const {
    // Counts 0 and 1 both pass as the first visit; from 2 on, the scene's own menu is used.
    if (specialMenuOnFirstVisit && GameState::instance && GameState::instance->Visits < 2) {
        return specialMenuForFirstVisit;
    }
    return menus.currentMenu;
}

void Engine::OnDestroy() {
    if (backButtonToken_ != 0) Zelkor::UI::UIManager::OnBackButton.Remove(backButtonToken_);
    backButtonToken_ = 0;
    // If another engine has published itself since, its pointer must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

bool Engine::OnBackButton() {
    // An already paused game is not paused again; returning true passes the key on.
    if (!(Platform::Time::timeScale() > 0)) return true;
    Zelkor::UI::UIManager* menus = Zelkor::UI::UIManager::instance;
    if (menus == nullptr) return true;
    if (menus->currentMenu != Zelkor::UI::Menu::GameGuiMenu &&
        menus->currentMenu != Zelkor::UI::Menu::PauseMenu) {
        return true;
    }
    UI::PauseButton* pauseButton = FindPauseButton();
    if (pauseButton == nullptr) return true;
    pauseButton->Pause();
    if (promptForExitOnBackButtonFromGame) {
        // The pause menu slides in first; the exit popup follows on real time.
        StartCoroutine(Utils::CoroutineUtils::DelayRealSeconds(
            *this,
            [] {
                // The manager is looked up again because it may have gone during the delay.
                if (Zelkor::UI::UIManager::instance != nullptr) {
                    Zelkor::UI::UIManager::instance->ShowPopup(Zelkor::UI::Menu::ExitPopup,
                                                               std::nullopt, false);
                }
            },
            menus->MOVE_OUT_TIME));
    }
    return false;
}

void Engine::OnApplicationPause(bool pausing) {
    Game* game = Game::instance;
    Zelkor::UI::UIManager* menus = Zelkor::UI::UIManager::instance;
    if (pausing) {
        // Only a started run with its in-run menu showing gets the pause menu; in any other menu
        // just the game and music stop.
        if (game != nullptr && game->hasStarted() && menus != nullptr &&
            menus->currentMenu == Zelkor::UI::Menu::GameGuiMenu) {
            if (UI::PauseButton* pauseButton = FindPauseButton()) pauseButton->Pause();
        }
        OnGamePaused();
        // OnGamePaused leaves the music playing when shouldPauseMusic is off, but in the
        // background it must stop regardless. The last line of this method undoes that case on
        // return.
        Audio::AudioManager::PauseMusic();
        return;
    }
    if (game != nullptr && !game->hasStarted()) {
        OnGameUnpaused();
        return;
    }
    // A run interrupted by the background stays paused behind its pause menu.
    if (!shouldPauseMusic) Audio::AudioManager::UnpauseMusic();
}

UI::PauseButton* Engine::FindPauseButton() {
    Zelkor::UI::UIManager* menus = Zelkor::UI::UIManager::instance;
    if (menus == nullptr || menus->canvas == nullptr) return nullptr;
    return menus->canvas->gameObject().GetComponentInChildren<UI::PauseButton>();
}

}  // namespace Zelkor::Gameplay
