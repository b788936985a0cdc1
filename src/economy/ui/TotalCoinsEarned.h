#pragma once

#include "ui/StaticNumberText.h"

namespace Product::UI {

// All the gems ever earned (GameState.TotalCoinsEarned).
class TotalCoinsEarned : public Zelkor::UI::StaticNumberText {
public:
    int GetValue() override;
};

}  // namespace Product::UI
