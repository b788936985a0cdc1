#pragma once

#include "economy/ui/ShopButton.h"

namespace Product::UI {

// A weapon in the weapons carousel: item i is the i-th weapon of the shop's catalogue; it is
// current when it is GameState's CurrentWeapon, and selecting it makes it so and fires its
// shot sound. While shown it listens for weapons bought in the store, and showing it clears
// the new-weapon badge.
class WeaponButton : public ShopButton {
public:
    bool isSelected() const override;
    bool isOwned() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Binds the i-th weapon (picture, name, description); its US-dollar price.
    float _Configure(int index) override;
    void OnSelected() override;
};

}  // namespace Product::UI
