#pragma once

#include "ui/ListItem.h"

namespace Product::UI {

// A suit in the suits carousel: item i is the i-th suit of the shop's catalogue; it is
// current when it is GameState's CurrentSuit, and selecting it makes it so. Showing it
// clears the new-suit badge.
class SuitButton : public Zelkor::UI::ListItem {
public:
    bool isSelected() const override;
    bool isOwned() const override;
    // Binds the i-th suit; the marker shows when it is the current one.
    void Configure(int index) override;

    void OnEnable() override;

protected:
    void OnSelected() override;
};

}  // namespace Product::UI
