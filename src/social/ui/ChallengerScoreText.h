#pragma once

#include "ui/IDrawable.h"
#include "ui/StaticNumberText.h"

namespace Product::UI {

// The current challenger's score on the leaderboard, shown while the challenger is set
// and on the board.
class ChallengerScoreText : public Zelkor::UI::StaticNumberText, public Zelkor::UI::IDrawable {
public:
    // Whether it may be shown; set when created.
    bool isEnabled = false;

    // The challenger's board score; without a challenger on the board the text hides
    // itself and gives 0.
    int GetValue() override;
    // Enabled, and a challenger is set and on the board.
    bool ShouldDraw() override;
    // Shows the current score.
    void OnDraw() override;

    void Awake() override;

private:
    static bool ChallengerOnBoard();
};

}  // namespace Product::UI
