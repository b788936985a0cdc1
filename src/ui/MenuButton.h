#pragma once

#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"

namespace Zelkor::UI {

// A button that drives the menu manager. Its click runs `beforeCallback` (steps other
// components add), then `callback`, the action built before the first frame from
// `action` and `menu`:
//   None                nothing is built
//   Back                GoBack(menusToSkipWhenGoingBack)
//   MoveIn / MoveOut    MoveMenuIn(menu) / MoveMenuOut(menu)
//   Toggle              ToggleMenu(menu)
//   Popup               ShowPopup(menu, no parameters, hide others)
//   ToggleIfNotCurrent  ToggleMenu(menu) unless it is current
// Except for None and Back nothing is built while `menu` is None. The built action reads
// `menu` when it runs, so a later change of `menu` changes the target.
class MenuButton : public Platform::Component {
public:
    // Set in the template.
    UIManager::MenuAction action = UIManager::MenuAction::None;
    Menu menu = Menu::None;
    std::vector<Menu> menusToSkipWhenGoingBack;

    std::function<void()> callback;
    Platform::Event<> beforeCallback;

    // Subscribes OnClick to the click of the button on this object (a NullValueException
    // when there is none).
    void Awake() override;
    // UpdateAction().
    void Start() override;

    // Builds `callback` from `action` (see the class comment).
    void UpdateAction();
    // beforeCallback, then callback.
    void OnClick();
};

}  // namespace Zelkor::UI
