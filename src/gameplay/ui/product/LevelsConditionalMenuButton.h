#pragma once

#include "ui/ConditionalMenuButton.h"

namespace Product::UI {

// A menu button that leads to its conditional menu (the levels screen) once the player has
// more than one level open, so there is a level to choose; before that it leads straight
// to its own menu.
class LevelsConditionalMenuButton : public Zelkor::UI::ConditionalMenuButton {
public:
    // GameState's LastLevel is above 1.
    bool Condition() override;
};

}  // namespace Product::UI
