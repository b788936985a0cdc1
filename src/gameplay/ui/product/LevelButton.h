#pragma once

#include "ui/ListItem.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Zelkor::UI {
class MenuButton;
}  // namespace Zelkor::UI

namespace Product::UI {

// A level in the levels carousel: item i is level i + 1, showing its number and the
// distance at which it starts. A level up to GameState's LastLevel is unlocked and shows
// its menu button; a later one shows its lock instead. The level is current when it is
// CurrentLevel (the level the next run plays), and selecting it makes it so.
//
// Clicking the menu button first selects the level (when unlocked), lets the challenger
// flow announce a challenger of that level, and reports the click; the step is added to
// the button's other before-click steps (a popup canceller's, say), never in their place.
class LevelButton : public Zelkor::UI::ListItem {
public:
    // Scene values.
    Zelkor::UI::MenuButton* levelButton = nullptr;
    Platform::GameObject* locked = nullptr;
    Platform::Text* levelNumberText = nullptr;
    Platform::Text* distance = nullptr;
    // 1 for the first level.
    int levelNumber = 0;

    bool isSelected() const override;
    bool isOwned() const override;
    // Binds level index + 1: "levelN", its number, its starting distance ("1,500 M"), the
    // marker when current, the button when unlocked, else the lock.
    void Configure(int index) override;

    // The list item's set-up, then BeforeClick added to the menu button's before-click steps.
    void Awake() override;
    // Selects an unlocked level, announces the challenger, sends "click" with "id" and "menu".
    void BeforeClick();

protected:
    void OnSelected() override;
};

}  // namespace Product::UI
