/*
 * Keeps an animator's boolean parameter in step with the game's pause state. The state comes from
 * three places: the time scale on enabling, the engine's pause events while enabled, and the
 * button's own toggle.
 */
#include "gameplay/ui/AnimatedPauseButton.h"

#include "gameplay/Engine.h"
#include "platform/render/Animator.h"
#include "platform/time/Time.h"

namespace Zelkor::Gameplay::UI {

void AnimatedPauseButton::Awake() {
    if (animatorComponent == nullptr) animatorComponent = GetComponent<Platform::Animator>();
    pausedParamId = Platform::Animator::StringToHash(PAUSED_PARAMETER);
}

void AnimatedPauseButton::OnEnable() {
    // Pause changes made while this was disabled raised no call here, so the state is read afresh.
    SetPaused(Platform::Time::timeScale() == 0);
    // Drops earlier subscriptions first, so enabling twice cannot leave a handler whose token is
    // lost.
    StopListening();
    pausedToken_ = Engine::OnGamePausedEvent.Add([this] { SetPaused(true); });
    unpausedToken_ = Engine::OnGameUnpausedEvent.Add([this] { SetPaused(false); });
}

void AnimatedPauseButton::OnDisable() {
    StopListening();
}

void AnimatedPauseButton::OnDestroy() {
    StopListening();
}

bool AnimatedPauseButton::TogglePause() {
    const bool wasRunning = PauseButton::TogglePause();
    // A game that was running before the toggle is now paused, hence the same value.
    SetPaused(wasRunning);
    return wasRunning;
}

void AnimatedPauseButton::SetPaused(bool paused) {
    if (animatorComponent != nullptr) animatorComponent->SetBool(pausedParamId, paused);
}

void AnimatedPauseButton::StopListening() {
    if (pausedToken_ != 0) Engine::OnGamePausedEvent.Remove(pausedToken_);
    if (unpausedToken_ != 0) Engine::OnGameUnpausedEvent.Remove(unpausedToken_);
    pausedToken_ = 0;
    unpausedToken_ = 0;
}

}  // namespace Zelkor::Gameplay::UI
