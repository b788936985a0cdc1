#pragma once

#include "ui/CounterText.h"

namespace Product::UI {

// The in-run score counter: counts towards the run's score (0 without a run controller).
class GameScoreCounter : public Zelkor::UI::CounterText {
public:
    int GetTarget() override;
};

}  // namespace Product::UI
