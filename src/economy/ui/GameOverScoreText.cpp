/*
 * Supplies the score text with its number through the null-tolerant UIStateValues lookup.
 */
#include "economy/ui/GameOverScoreText.h"

#include "economy/ui/UIStateValues.h"

namespace Product::UI {

int GameOverScoreText::GetValue() {
    return UIStateValues::RunScore();
}

}  // namespace Product::UI
