/*
 * Gives the counter a target that moves as the running score is recomputed.
 */
#include "economy/ui/GameScoreCounter.h"

#include "economy/ui/UIStateValues.h"

namespace Product::UI {

int GameScoreCounter::GetTarget() {
    return UIStateValues::RunScore();
}

}  // namespace Product::UI
