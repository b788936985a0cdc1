#pragma once

#include "platform/scene/Component.h"
#include "ui/IDrawable.h"

namespace Zelkor::Gameplay::UI {

// On the in-run menu: showing the menu starts a run, or resumes the run that exists;
// leaving it pauses that run.
class GameStarter : public Platform::Component, public Zelkor::UI::IDrawable {
public:
    // Always drawn.
    bool ShouldDraw() override { return true; }
    // With a run: resumes the engine. Without: resets the game and starts a new run.
    void OnDraw() override;
    // With a run: pauses the engine.
    void OnDisable() override;

protected:
    // Starts the run: the run controller's StartNewGame.
    virtual void ActualStartGame();
};

}  // namespace Zelkor::Gameplay::UI
