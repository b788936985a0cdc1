#pragma once

#include "ui/CounterText.h"

namespace Product::UI {

// The gems still missing for a lottery spin: SPIN_PRICE - Coins (negative when there are
// enough).
class GemsToLotteryCounter : public Zelkor::UI::CounterText {
public:
    int GetTarget() override;
};

}  // namespace Product::UI
