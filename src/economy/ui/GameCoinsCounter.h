#pragma once

#include "ui/CounterText.h"

namespace Product::UI {

// The gems collected in this run: counts towards the run controller's coins of the run (0 without a
// run controller).
class GameCoinsCounter : public Zelkor::UI::CounterText {
public:
    int GetTarget() override;
};

}  // namespace Product::UI
