#pragma once

#include "ui/StaticTimeText.h"

namespace Product::UI {

// The longest run, in seconds (GameState.MaxSecondsInGame), as a time in the formats set
// on the text.
class MaxGameTime : public Zelkor::UI::StaticTimeText {
public:
    int GetTimeInSeconds() override;
};

}  // namespace Product::UI
