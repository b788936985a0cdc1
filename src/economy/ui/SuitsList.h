#pragma once

#include "ui/ItemsList.h"

namespace Product::UI {

// The suits carousel: one item per suit of the shop's catalogue, on the current suit.
class SuitsList : public Zelkor::UI::ItemsList {
public:
    int GetItemsCount() override;
    // Position of GameState's CurrentSuit in the catalogue; 0 when it is unset or unknown.
    int GetCurrentIndex() override;
};

}  // namespace Product::UI
