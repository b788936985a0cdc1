#pragma once

#include "ui/StaticNumberText.h"

namespace Product::UI {

// The run's score, as the run controller holds it (0 without one), shown each time the text is
// shown.
class GameOverScoreText : public Zelkor::UI::StaticNumberText {
public:
    int GetValue() override;
};

}  // namespace Product::UI
