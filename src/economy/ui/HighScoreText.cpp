/*
 * Supplies the best score by member pointer, saturated to int and 0 without a state.
 */
#include "economy/ui/HighScoreText.h"

#include "economy/ui/UIStateValues.h"
#include "state/GameState.h"

namespace Product::UI {

int HighScoreText::GetValue() {
    return UIStateValues::StateCount(&Zelkor::GameState::Highscore);
}

}  // namespace Product::UI
