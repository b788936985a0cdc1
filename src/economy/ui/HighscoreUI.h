#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// A group shown only when the run has passed the best score (or, with the flag cleared,
// only when it has not): the "New best!" badge of the game-over screen.
class HighscoreUI : public Zelkor::UI::DrawableBase {
public:
    // Scene: shown when the run's highscoreBroken equals this.
    bool showIfHighscore = true;

    bool ShouldDraw() override;
};

}  // namespace Product::UI
