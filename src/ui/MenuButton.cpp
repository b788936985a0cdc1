/*
 * Turns a configured action into a stored callable and runs it on each click. Awake subscribes to
 * the button and Start builds the callable, so values set before Start are taken into account. The
 * lambdas hold `this` and look up the manager at click time, so a click without a manager does
 * nothing.
 */
#include "ui/MenuButton.h"

#include <optional>

#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::UI {

void MenuButton::Awake() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("MenuButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    // The button lives and dies with this object, so the subscription needs no removal.
    button->onClick().Add([this] { OnClick(); });
}

void MenuButton::Start() {
    UpdateAction();
}

void MenuButton::UpdateAction() {
    using Action = UIManager::MenuAction;
    // When nothing is built, a callback from an earlier call stays in place.
    if (action == Action::None) return;
    if (action == Action::Back) {
        callback = [this] {
            if (UIManager::instance != nullptr)
                UIManager::instance->GoBack(menusToSkipWhenGoingBack);
        };
        return;
    }
    // This tests `menu` at build time only; the lambdas below don't test it again.
    if (menu == Menu::None) return;
    switch (action) {
        case Action::MoveIn:
            callback = [this] {
                if (UIManager::instance != nullptr) UIManager::instance->MoveMenuIn(menu);
            };
            break;
        case Action::MoveOut:
            callback = [this] {
                if (UIManager::instance != nullptr) UIManager::instance->MoveMenuOut(menu);
            };
            break;
        case Action::Toggle:
            callback = [this] {
                if (UIManager::instance != nullptr) UIManager::instance->ToggleMenu(menu);
            };
            break;
        case Action::Popup:
            callback = [this] {
                if (UIManager::instance != nullptr) {
                    UIManager::instance->ShowPopup(menu, std::nullopt, true);
                }
            };
            break;
        case Action::ToggleIfNotCurrent:
            callback = [this] {
                if (UIManager::instance != nullptr)
                    UIManager::instance->ToggleMenuIfNotCurrent(menu);
            };
            break;
        // Both have returned above; naming them instead of writing a default lets compilers warn
        // about an action left out.
        case Action::None:
        case Action::Back:
            break;
    }
}

void MenuButton::OnClick() {
    // These steps must come first because they may change `menu`, as ConditionalMenuButton does.
    beforeCallback.Raise();
    // Calling an empty std::function throws, and `callback` is empty when no action was built.
    if (callback) callback();
}

}  // namespace Zelkor::UI
