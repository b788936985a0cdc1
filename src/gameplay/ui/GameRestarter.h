#pragma once

#include "platform/scene/Component.h"
#include "ui/IDrawable.h"

namespace Zelkor::Gameplay::UI {

// On a screen shown between runs: drawing the screen puts the world back at the level
// start, without starting a run.
class GameRestarter : public Platform::Component, public Zelkor::UI::IDrawable {
public:
    // Always drawn.
    bool ShouldDraw() override { return true; }
    // Resets the game.
    void OnDraw() override;
};

}  // namespace Zelkor::Gameplay::UI
