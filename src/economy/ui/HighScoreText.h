#pragma once

#include "ui/StaticNumberText.h"

namespace Product::UI {

// The best score (GameState.Highscore), shown each time the text is shown.
class HighScoreText : public Zelkor::UI::StaticNumberText {
public:
    int GetValue() override;
};

}  // namespace Product::UI
