/*
 * Turns a click into a pause or a resume, judging by the time scale rather than by a flag of its
 * own. Each path switches the menu first and tells the engine second; the delayed resume puts a
 * real-time wait between the two steps.
 */
#include "gameplay/ui/PauseButton.h"

#include "gameplay/Engine.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/UIManager.h"
#include "utils/CoroutineUtils.h"

namespace Zelkor::Gameplay::UI {

namespace {

// Toggles the menu manager to `menu` unless it is already current.
void ShowMenu(Zelkor::UI::Menu menu) {
    Zelkor::UI::UIManager* manager = Zelkor::UI::UIManager::instance;
    if (manager != nullptr && manager->currentMenu != menu) manager->ToggleMenu(menu);
}

}  // namespace

void PauseButton::Start() {
    button_ = GetComponent<Platform::Button>();
    if (button_ == nullptr) {
        throw Platform::NullValueException("PauseButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    button_->onClick().Add([this] { TogglePause(); });
}

bool PauseButton::TogglePause() {
    // Read before acting, because pausing or resuming may change the time scale and the caller
    // needs the state at the press.
    const bool wasRunning = Platform::Time::timeScale() != 0;
    if (!wasRunning && shouldDelayUnpause) {
        StartCoroutine(DelayedUnpause());
    } else if (wasRunning) {
        Pause();
    } else {
        Unpause();
    }
    return wasRunning;
}

void PauseButton::Pause() {
    ShowMenu(pauseMenu);
    Engine::OnGamePaused();
}

void PauseButton::Unpause() {
    ShowMenu(gameMenu);
    Engine::OnGameUnpaused();
}

Platform::Routine PauseButton::DelayedUnpause() {
    ShowMenu(gameMenu);
    const Zelkor::UI::UIManager* manager = Zelkor::UI::UIManager::instance;
    // Without a menu manager the default times are used, so the resume is still delayed.
    const double wait = manager != nullptr
                            ? double{manager->MOVE_OUT_TIME} + double{manager->MOVE_IN_TIME}
                            : double{Zelkor::UI::UIManager::DEFAULT_MOVE_OUT_TIME} +
                                  double{Zelkor::UI::UIManager::DEFAULT_MOVE_IN_TIME};
    // The wait counts real seconds because the time scale was 0 when this routine was started, and
    // scaled time would stand still.
    co_await Utils::CoroutineUtils::WaitForRealSeconds(wait);
    Engine::OnGameUnpaused();
}

}  // namespace Zelkor::Gameplay::UI
