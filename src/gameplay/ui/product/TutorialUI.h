#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Product::UI {

// The first runs' tutorial overlay: its animator introduces the controls, then the "Jump"
// and "Shoot" hints wait for the player, each disappearing once the player has done what
// it says. The run controller ends the tutorial when the player has both jumped and shot.
//
// The overlay must be shown again by its screen on every draw (it switches itself off when
// the tutorial does not apply), and before the run starts: for instance as a shared part
// drawn behind the in-run menu.
class TutorialUI : public Platform::Component {
public:
    static constexpr const char* JUMP_HINT_NAME = "Jump";
    static constexpr const char* SHOOT_HINT_NAME = "Shoot";

    // Scene: the tutorial plays while the runs started (GameState.Games) are at most this.
    int GAMES_TO_SHOW_TUTORIAL = 1;
    // Scene: game seconds of the introduction before the hints wait for the player.
    float delay = 0;

    // Found when created: the animator on the object (or below it) and the hint children.
    Platform::Animator* animatorComponent = nullptr;
    Platform::GameObject* jumpTutorial = nullptr;
    Platform::GameObject* shootTutorial = nullptr;

    void Awake() override;
    // Starts the tutorial (or goes on with the one running), or switches the overlay off
    // when the tutorial does not apply.
    void OnEnable() override;
    // Switches the overlay off once the run's tutorial is completed: what the hints leave
    // behind (the divider between the halves) would stay on screen for the rest of the run.
    void Update() override;
    // Stops listening to the player.
    void OnDisable() override;
    void OnDestroy() override;

    // Whether the tutorial applies now: Games <= G, and Games != G unless a run exists,
    // and the run's tutorial has not been completed.
    static bool Applies(int gamesToShowTutorial);

private:
    Platform::Routine WaitThenWaitForPlayer();
    // Listens to the player's jump and shot; shows both hints when both are hidden; stops
    // the animator.
    void WaitForPlayer();
    void StopListening();

    Platform::EventToken jumpToken_ = 0;
    Platform::EventToken shootToken_ = 0;
};

}  // namespace Product::UI
