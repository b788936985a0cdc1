#pragma once

#include "ui/ItemsList.h"

namespace Product::UI {

// The weapons carousel: one item per weapon of the shop's catalogue, on the current weapon.
class WeaponsList : public Zelkor::UI::ItemsList {
public:
    int GetItemsCount() override;
    // Position of GameState's CurrentWeapon in the catalogue; 0 when it is unset or unknown.
    int GetCurrentIndex() override;
};

}  // namespace Product::UI
