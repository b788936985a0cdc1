#pragma once

#include "gameplay/ui/PauseButton.h"
#include "platform/core/Event.h"

namespace Platform {
class Animator;
}  // namespace Platform

namespace Zelkor::Gameplay::UI {

// A pause button whose animator shows the pause state: its bool "Paused" follows every
// pause and resume of the engine while the button is shown, and every press.
class AnimatedPauseButton : public PauseButton {
public:
    static constexpr const char* PAUSED_PARAMETER = "Paused";

    // The animator on the same object; found when created unless the scene set it.
    Platform::Animator* animatorComponent = nullptr;
    // The id of the animator parameter "Paused".
    int pausedParamId = 0;

    void Awake() override;
    // Sets "Paused" to whether the game is paused now, and follows the engine's pause and
    // resume events until disabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The base press; "Paused" := whether the game was running at the press.
    bool TogglePause() override;

private:
    void SetPaused(bool paused);
    void StopListening();

    Platform::EventToken pausedToken_ = 0;
    Platform::EventToken unpausedToken_ = 0;
};

}  // namespace Zelkor::Gameplay::UI
