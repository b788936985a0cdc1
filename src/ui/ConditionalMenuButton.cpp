/*
 * Rewrites `menu` in a beforeCallback step, which works because the inherited action reads `menu`
 * only when it runs.
 */
#include "ui/ConditionalMenuButton.h"

namespace Zelkor::UI {

void ConditionalMenuButton::Awake() {
    MenuButton::Awake();
    originalMenu = menu;
    beforeCallback.Add([this] { ApplyCondition(); });
}

void ConditionalMenuButton::ApplyCondition() {
    menu = Condition() ? conditionalMenu : originalMenu;
}

}  // namespace Zelkor::UI
