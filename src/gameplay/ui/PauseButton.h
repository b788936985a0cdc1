#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "ui/Menu.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Zelkor::Gameplay::UI {

// The pause button of a run: a click pauses the game behind `pauseMenu`, or goes back to
// `gameMenu` and resumes. With `shouldDelayUnpause` the world starts moving again only
// once the in-run menu has slid in (the menu manager's MOVE_OUT_TIME + MOVE_IN_TIME real
// seconds later). The engine shell calls Pause() when the application goes to the
// background or the back key is pressed during a run.
class PauseButton : public Platform::Component {
public:
    // Scene: the menu shown while paused, and the in-run menu.
    Zelkor::UI::Menu pauseMenu = Zelkor::UI::Menu::None;
    Zelkor::UI::Menu gameMenu = Zelkor::UI::Menu::None;
    bool shouldDelayUnpause = true;

    // Binds the click of the button on the same object to TogglePause().
    void Start() override;
    // A pause key (P, the gamepad's Start) does what a click does, while the button can
    // be pressed; once a frame, so the button that shows up in its place waits for the
    // next press.
    void Update() override;

    // Pauses when the game runs, else resumes (delayed with `shouldDelayUnpause`). True
    // when the game was running at the press.
    virtual bool TogglePause();
    // Toggles to `pauseMenu` unless it is current, then pauses the engine.
    virtual void Pause();
    // Toggles to `gameMenu` unless it is current, then resumes the engine.
    virtual void Unpause();

protected:
    // Toggles to `gameMenu` unless it is current, waits MOVE_OUT_TIME + MOVE_IN_TIME real
    // seconds, then resumes the engine.
    Platform::Routine DelayedUnpause();

private:
    Platform::Button* button_ = nullptr;
};

}  // namespace Zelkor::Gameplay::UI
