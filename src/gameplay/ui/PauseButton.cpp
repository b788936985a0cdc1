/*
 * Switches between the paused and the running game, by click or by key. Both routes end in
 * TogglePause, which reads the time scale to decide between Pause, Unpause and the delayed resume.
 * Each of these changes the menu first and then tells the engine, and only the delayed one waits
 * in between.
 */
#include "gameplay/ui/PauseButton.h"

#include <utility>

#include "gameplay/Engine.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/NamedControls.h"
#include "platform/core/Exceptions.h"
#include "platform/input/Input.h"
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
    // The call is virtual, so a derived button's override also runs on a click.
    button_->onClick().Add([this] { TogglePause(); });
}

void PauseButton::Update() {
    // The input and frame of the last pause key acted on, for every pause button.
    static std::pair<const Platform::Input*, long long> lastKey{nullptr, -1};
    const Platform::Input& input = Platform::Input::Current();
    if (!input.GetActionDown(Platform::Action::Pause)) return;
    const std::pair<const Platform::Input*, long long> now{&input, Platform::Time::frameCount()};
    // The press is recorded only after this check, so a button that cannot be pressed does not use
    // it up for another one.
    if (now == lastKey || !Platform::NamedControls::IsInteractable(gameObject())) return;
    lastKey = now;
    TogglePause();
}

bool PauseButton::TogglePause() {
    // Read before anything below can change the time scale, because the result reports the state
    // at the press.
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
    const double wait = manager != nullptr
                            ? double{manager->MOVE_OUT_TIME} + double{manager->MOVE_IN_TIME}
                            : double{Zelkor::UI::UIManager::DEFAULT_MOVE_OUT_TIME} +
                                  double{Zelkor::UI::UIManager::DEFAULT_MOVE_IN_TIME};
    // Waits in real time because this path is taken at time scale 0, where scaled time stands
    // still.
    co_await Utils::CoroutineUtils::WaitForRealSeconds(wait);
    Engine::OnGameUnpaused();
}

}  // namespace Zelkor::Gameplay::UI
