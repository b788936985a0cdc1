/*
 * Supplies the list's item count and current position, each 0 when its source is missing.
 */
#include "gameplay/ui/product/LevelsList.h"

#include "gameplay/world/LevelsConfig.h"
#include "state/GameState.h"

namespace Product::UI {

int LevelsList::GetItemsCount() {
    return LevelsConfig::instance != nullptr ? LevelsConfig::LevelCount() : 0;
}

int LevelsList::GetCurrentIndex() {
    const auto& state = Zelkor::GameState::instance;
    // CurrentLevel counts from 1, so level 3 gives index 2, and 0 must not become -1.
    if (state == nullptr || state->CurrentLevel == 0) return 0;
    return static_cast<int>(state->CurrentLevel) - 1;
}

}  // namespace Product::UI
