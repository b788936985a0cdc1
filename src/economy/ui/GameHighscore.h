#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// The best-score marker of the run screens. It is shown while the run has not passed the
// best score, and either the leaderboard offers no challenger to race while the player is
// in the furthest level reached (CurrentLevel = LastLevel), or the current menu is the
// levels or the game-over menu.
class GameHighscore : public Zelkor::UI::DrawableBase {
public:
    bool ShouldDraw() override;

    // Whether a friend challenger is there to race: a challenger is set whose score is
    // above the best score and inside the current level. False without a game engine or a
    // level table.
    static bool HasChallenger();
};

}  // namespace Product::UI
