#pragma once

#include "ui/Menu.h"
#include "ui/MenuButton.h"

namespace Zelkor::UI {

// A menu button whose target depends on a condition checked at each click, before the
// action: `conditionalMenu` when Condition() holds, else the menu it was given in the
// template. A button whose template menu is None builds no action (except Back) and so
// never acts.
class ConditionalMenuButton : public MenuButton {
public:
    // Set in the template.
    Menu conditionalMenu = Menu::None;
    // `menu` as the template gave it.
    Menu originalMenu = Menu::None;

    // The menu button's set-up, then remembers `menu` and adds ApplyCondition to
    // beforeCallback.
    void Awake() override;

    virtual bool Condition() = 0;
    // menu = Condition() ? conditionalMenu : originalMenu.
    void ApplyCondition();
};

}  // namespace Zelkor::UI
