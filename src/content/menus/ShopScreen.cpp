/*
 * Puts the shared surroundings of a store screen on its root, pinning the heading, wallet and back
 * button to their corners, and names the backdrop to show behind them.
 */
#include "content/menus/ShopScreen.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

void ShopScreen::Build(GameObject& root, const std::string& title, const std::string& pitch) {
    // The backdrop is appended by name to the screen's list, so entries already in that list stay.
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);

    GameObject& heading = W::Node("Heading", root, W::kTopLeft, {40, -20}, {420, 100});
    W::ShadowedLabel("Title", heading, W::kTopLeft, {0, 0}, {420, 60}, title, 54, P::TextLight,
                     TextAnchor::MiddleLeft);
    W::ShadowedLabel("Pitch", heading, W::kTopLeft, {2, -60}, {420, 32}, pitch, W::kBodySize,
                     P::Accent, TextAnchor::MiddleLeft);
    // Title and pitch are children of the heading, so this one slide moves them together.
    W::Slide(heading, Edge::Top, Edge::Top);

    W::WalletPlate(root, {-18, -18}, 200);

    GameObject& back = W::TextButton("BackButton", root, W::kBottomLeft, {24, 20}, {180, 64},
                                     "Back", MenuArt::ButtonStyle::Teal, MenuArt::Icon::Back, 28);
    W::Action(back, Action::Back);
    W::Slide(back, Edge::Left, Edge::Left);
}

}  // namespace Content::Menus
