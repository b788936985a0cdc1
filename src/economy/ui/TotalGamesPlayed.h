#pragma once

#include "ui/StaticNumberText.h"

namespace Product::UI {

// The number of runs played (GameState.Games).
class TotalGamesPlayed : public Zelkor::UI::StaticNumberText {
public:
    int GetValue() override;
};

}  // namespace Product::UI
