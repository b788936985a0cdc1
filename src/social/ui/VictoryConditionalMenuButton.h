#pragma once

#include "ui/ConditionalMenuButton.h"

namespace Product::UI {

// The button after a run: when the run reached the end of its level it leads to its
// conditional menu; otherwise it announces the current challenger (the challenge popup,
// when there is a new one in the level) and leads to its usual menu.
class VictoryConditionalMenuButton : public Zelkor::UI::ConditionalMenuButton {
public:
    // The run controller's completedLevel; when false, first
    // GameEngine::SetChallengerInterstitialPopup.
    bool Condition() override;
};

}  // namespace Product::UI
