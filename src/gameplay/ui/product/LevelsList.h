#pragma once

#include "ui/ItemsList.h"

namespace Product::UI {

// The levels carousel: one item per level of the level table, standing on the level the
// next run plays (GameState's CurrentLevel).
class LevelsList : public Zelkor::UI::ItemsList {
public:
    // The number of levels; 0 without a level table.
    int GetItemsCount() override;
    // CurrentLevel - 1; 0 when there is no player state or the level is unset.
    int GetCurrentIndex() override;
};

}  // namespace Product::UI
