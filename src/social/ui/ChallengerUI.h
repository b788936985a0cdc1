#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// A group shown while there is a challenger to race (a challenger above the best score,
// inside the current level), or, with showIfNoChallenger, while there is none.
class ChallengerUI : public Zelkor::UI::DrawableBase {
public:
    // Set in the template.
    bool showIfNoChallenger = false;

    // Enabled, and (no challenger) == showIfNoChallenger.
    bool ShouldDraw() override;
};

}  // namespace Product::UI
