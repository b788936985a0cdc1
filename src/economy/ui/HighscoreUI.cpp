/*
 * Matches the run's broken-highscore flag against the scene's choice, after the base visibility
 * test.
 */
#include "economy/ui/HighscoreUI.h"

#include "economy/ui/UIStateValues.h"

namespace Product::UI {

bool HighscoreUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && UIStateValues::HighscoreBroken() == showIfHighscore;
}

}  // namespace Product::UI
