#pragma once

#include "ui/ListItem.h"

namespace Product::UI {

// A weapon in the weapons carousel: item i is the i-th weapon of the shop's catalogue; it is
// current when it is GameState's CurrentWeapon, and selecting it makes it so. Showing it
// clears the new-weapon badge.
class WeaponButton : public Zelkor::UI::ListItem {
public:
    bool isSelected() const override;
    bool isOwned() const override;
    // Binds the i-th weapon; the marker shows when it is the current one.
    void Configure(int index) override;

    void OnEnable() override;

protected:
    void OnSelected() override;
};

}  // namespace Product::UI
