#pragma once

#include <optional>

#include "ui/IDrawable.h"
#include "ui/IUIScript.h"
#include "ui/StaticNumberText.h"

namespace Product::UI {

// The current challenger's score on the leaderboard, shown while the challenger is set
// and on the board. A screen may pass the score to show instead (the parameter
// GameEngine::CHALLENGER_SCORE_PARAMETER): the victory shows the score the player beat,
// not the one the challenger has moved on to since.
class ChallengerScoreText : public Zelkor::UI::StaticNumberText,
                            public Zelkor::UI::IDrawable,
                            public Zelkor::UI::IUIScript {
public:

    // Whether it may be shown; set when created.
    bool isEnabled = false;

    // The score passed by the screen, else the challenger's board score; without a
    // challenger on the board the text hides itself and gives 0.
    int GetValue() override;
    // Takes the score parameter (a whole number), or forgets it when there is none.
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;
    // Enabled, and a challenger is set and on the board.
    bool ShouldDraw() override;
    // Shows the current score.
    void OnDraw() override;

    void Awake() override;

private:
    static bool ChallengerOnBoard();

    std::optional<int> passedScore_;
};

}  // namespace Product::UI
