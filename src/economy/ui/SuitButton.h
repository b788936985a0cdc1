#pragma once

#include "economy/ui/ShopButton.h"

namespace Product::UI {

// A suit in the suits carousel: item i is the i-th suit of the shop's catalogue; it is
// current when it is GameState's CurrentSuit, and selecting it makes it so. While shown it
// listens for suits bought in the store, and showing it clears the new-suit badge.
class SuitButton : public ShopButton {
public:
    bool isSelected() const override;
    bool isOwned() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Binds the i-th suit (picture, name, description); its US-dollar price.
    float _Configure(int index) override;
    void OnSelected() override;
};

}  // namespace Product::UI
