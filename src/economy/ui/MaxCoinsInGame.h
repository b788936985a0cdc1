#pragma once

#include "ui/StaticNumberText.h"

namespace Product::UI {

// The most gems collected in one run (GameState.MaxCoinsInGame).
class MaxCoinsInGame : public Zelkor::UI::StaticNumberText {
public:
    int GetValue() override;
};

}  // namespace Product::UI
