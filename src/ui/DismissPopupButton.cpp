/*
 * Links a click to hiding the enclosing popup and uses the screen's parameters to show or hide the
 * button's image. Awake finds the image, Start settles which popup is meant, and Init sets the
 * image's state anew at each draw.
 */
#include "ui/DismissPopupButton.h"

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace Zelkor::UI {

void DismissPopupButton::Awake() {
    image = GetComponent<Platform::Image>();
}

void DismissPopupButton::Start() {
    // With no enclosing menu found, `popup` keeps the value it already had.
    if (std::optional<Menu> enclosing = ZelkorMenu::MenuAbove(gameObject())) popup = *enclosing;
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("DismissPopupButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    button->onClick().Add([this] { Dismiss(); });
}

void DismissPopupButton::Init(const std::optional<MenuParameters>& parameters) {
    if (image == nullptr) return;
    bool dismissible = true;
    if (parameters) {
        auto it = parameters->find(std::string(UIManager::DISMISSIBLE_PARAMETER));
        // The comparison is exact, so a value such as "true" disables the image just as "False"
        // does.
        if (it != parameters->end()) dismissible = it->second == UIManager::TRUE_TEXT;
    }
    image->SetEnabled(dismissible);
}

void DismissPopupButton::Dismiss() {
    if (UIManager::instance != nullptr) UIManager::instance->HidePopup(popup, false);
}

}  // namespace Zelkor::UI
