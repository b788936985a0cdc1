/*
 * Feeds the counter its target by reading the live run afresh on each call.
 */
#include "economy/ui/GameCoinsCounter.h"

#include "economy/ui/UIStateValues.h"

namespace Product::UI {

int GameCoinsCounter::GetTarget() {
    return UIStateValues::RunCoins();
}

}  // namespace Product::UI
