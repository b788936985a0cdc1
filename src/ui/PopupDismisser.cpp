/*
 * Looks up the enclosing menu once in Start; if none is found, Dismiss hides whatever `popup` was
 * set to.
 */
#include "ui/PopupDismisser.h"

#include <optional>

#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace Zelkor::UI {

void PopupDismisser::Start() {
    if (std::optional<Menu> enclosing = ZelkorMenu::MenuAbove(gameObject())) popup = *enclosing;
}

void PopupDismisser::Dismiss() {
    if (UIManager::instance != nullptr) UIManager::instance->HidePopup(popup, false);
}

}  // namespace Zelkor::UI
