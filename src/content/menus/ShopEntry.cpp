/*
 * Builds two buttons that toggle the store menus, side by side or stacked, inside one group. Build
 * derives a single step between the button centres and uses it for both the group's size and the
 * offsets, while Entry makes each button with its picture, word and action.
 */
#include "content/menus/ShopEntry.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/ShopButton.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector2;
using Action = Zelkor::UI::UIManager::MenuAction;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;

namespace {

GameObject& Entry(GameObject& group, const char* name, const char* label, const char* icon,
                  Zelkor::UI::Menu menu, Vector2 position) {
    GameObject& button = W::Node(name, group, W::kCenter, position, ShopEntry::kButton);
    W::MakeButton(button, W::AddImage(button, MenuArt::ButtonFace(ShopEntry::kButton, Style::Teal),
                                      true));
    W::Picture("Icon", button, W::kTop, {0, -6}, {72, 72}, Product::UI::ShopButton::Icon(icon));
    W::Label("Label", button, W::kBottom, {0, 14}, {ShopEntry::kButton.x - 10, 28}, label,
             W::kSmallSize + 2, MenuArt::InkOf(Style::Teal), TextAnchor::MiddleCenter, true);
    W::Action(button, Action::Toggle, menu);
    return button;
}

}  // namespace

GameObject& ShopEntry::Build(GameObject& parent, Vector2 anchor, Vector2 position, bool stacked) {
    // Side by side the step is {138, 0} and the group {262, 112}; stacked they are {0, 126} and
    // {124, 238}.
    const Vector2 step = stacked ? Vector2{0, kButton.y + kGap} : Vector2{kButton.x + kGap, 0};
    const Vector2 size = kButton + step;
    GameObject& group = W::Node("Shop", parent, anchor, position, size);
    // The signs swap because y grows upwards: weapons comes first either way, at x = -69 on the
    // left or y = 63 on top.
    Entry(group, "WeaponsButton", "Weapons", "icons/weapons/blaster", Zelkor::UI::Menu::WeaponsMenu,
          stacked ? step * 0.5f : step * -0.5f);
    Entry(group, "SuitsButton", "Suits", "icons/suits/runner", Zelkor::UI::Menu::SuitsMenu,
          stacked ? step * -0.5f : step * 0.5f);
    return group;
}

}  // namespace Content::Menus
