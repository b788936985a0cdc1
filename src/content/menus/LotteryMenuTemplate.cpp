/*
 * Lays out the lottery screen: heading, wallet, a way back, the spin button with its price, and a
 * button to go on after a win. The way back and the way on both toggle the main menu. The spin and
 * continue buttons share one place at the bottom right, so continue starts inactive. The
 * LotteryMenu component on the root and the StartLotteryButton on the spin button bring the
 * behaviour; the rest is layout.
 */
#include "content/menus/LotteryMenuTemplate.h"

#include <cstdint>
#include <string>

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/GameShop.h"
#include "economy/Lottery.h"
#include "economy/ui/CoinsCounter.h"
#include "economy/ui/LotteryMenu.h"
#include "economy/ui/StartLotteryButton.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "utils/Utilities.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Zelkor::UI::Menu;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using Icon = MenuArt::Icon;
using W = MenuWidgets;
using P = MenuPalette;

void LotteryMenuTemplate::Build(GameObject& root) {
    // The result is dropped on purpose here: the main menu appends the shared backdrop to it,
    // while this screen must leave the world behind it visible.
    W::Screen(root);

    // Left of the prize's name and description, which the lottery writes over its pedestal.
    GameObject& heading = W::Node("Heading", root, W::kTopLeft, {40, -24}, {250, 110});
    W::ShadowedLabel("Title", heading, W::kTopLeft, {0, 0}, {250, 64}, "Lottery", 56,
                     P::TextLight, TextAnchor::MiddleLeft);
    W::ShadowedLabel("Pitch", heading, W::kTopLeft, {2, -66}, {250, 34}, "Win a new weapon!",
                     W::kBodySize, P::Accent, TextAnchor::MiddleLeft);
    W::Slide(heading, Edge::Top, Edge::Top);

    W::WalletPlate(root, {-18, -18}, 200);

    // The name comes from the constant in Lottery, as does that of the continue button below. Code
    // that finds the button through the constant keeps working if the text of the name changes.
    GameObject& abort = W::TextButton(std::string(Product::Lottery::ABORT_BUTTON_NAME), root,
                                      W::kBottomLeft, {30, 24}, {200, 72}, "Back", Style::Teal,
                                      Icon::Back, 30);
    W::Action(abort, Action::Toggle, Menu::MainMenu);
    W::Slide(abort, Edge::Left, Edge::Left);

    // The spin, with its price: a gem and the count beside the word. Right of the pedestal.
    GameObject& spin = W::TextButton("StartLotteryButton", root, W::kBottomRight, {-30, 24},
                                     {300, 84},
                                     "Spin", Style::Sun, Icon::None, 38);
    spin.AddComponent<Product::UI::StartLotteryButton>();
    // The label makes room for the price. Measured from the button's centre, the gem covers 2 to
    // 42 and the price box 42 to 138, inside the half width of 150. A change to one of the three
    // needs the other two checked.
    if (GameObject* label = spin.FindChild("Label")) {
        auto& rect = Platform::RectTransform::Of(*label);
        rect.SetAnchoredPosition({-62, 0});
        rect.SetSizeDelta({150, 84});
    }
    W::Picture("Gem", spin, W::kCenter, {22, 2}, {40, 40}, MenuArt::Gem(40));
    // The price is turned into text once, when the screen is built, from the same constant the
    // shop declares, so the figure is not typed in a second time.
    W::Label("SpinPrice", spin, W::kCenter, {90, 2}, {96, 50},
             Zelkor::Utilities::ToCommaDelimitedString(
                 static_cast<std::int32_t>(Product::GameShop::SPIN_PRICE)),
             34, P::TextDark, TextAnchor::MiddleLeft, true);
    W::Slide(spin, Edge::Right, Edge::Right);

    // Same corner, offset and size as the spin button. Both active at once would overlap, hence
    // the SetActive(false) below.
    GameObject& after = W::TextButton(std::string(Product::Lottery::AFTER_LOTTERY_BUTTON_NAME),
                                      root, W::kBottomRight, {-30, 24}, {300, 84}, "Continue",
                                      Style::Sun, Icon::Play, 36);
    W::Action(after, Action::Toggle, Menu::MainMenu);
    W::Slide(after, Edge::Right, Edge::Right);
    after.SetActive(false);

    root.AddComponent<Product::UI::LotteryMenu>();
}

}  // namespace Content::Menus
