#pragma once

#include <vector>

#include "ui/DrawableBase.h"
#include "ui/Menu.h"

namespace Zelkor::UI {

// Shows its object only in the listed menus (showOnlyInMenuList true) or only outside
// them (false), judged by the menu manager's current menu when the screen is drawn.
class MenuExcluder : public DrawableBase {
public:
    // Set in the template.
    bool showOnlyInMenuList = false;
    std::vector<Menu> menuList;

    // isEnabled and (menuList contains the current menu) == showOnlyInMenuList.
    bool ShouldDraw() override;
};

}  // namespace Zelkor::UI
