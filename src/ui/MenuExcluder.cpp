/*
 * Decides visibility by comparing list membership with the flag.
 */
#include "ui/MenuExcluder.h"

#include <algorithm>

#include "ui/UIManager.h"

namespace Zelkor::UI {

bool MenuExcluder::ShouldDraw() {
    if (!DrawableBase::ShouldDraw()) return false;
    const Menu current =
        UIManager::instance != nullptr ? UIManager::instance->currentMenu : Menu::None;
    const bool listed = std::find(menuList.begin(), menuList.end(), current) != menuList.end();
    // With the flag false, an unlisted menu gives false == false, so the object shows.
    return listed == showOnlyInMenuList;
}

}  // namespace Zelkor::UI
