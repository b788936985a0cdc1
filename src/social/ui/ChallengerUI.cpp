/*
 * Draws a group according to whether there is a challenger.
 */
#include "social/ui/ChallengerUI.h"

#include "economy/ui/GameHighscore.h"

namespace Product::UI {

bool ChallengerUI::ShouldDraw() {
    // `!` binds before `==`: with a challenger the left side is false, so showIfNoChallenger must
    // be false too.
    return DrawableBase::ShouldDraw() && !GameHighscore::HasChallenger() == showIfNoChallenger;
}

}  // namespace Product::UI
