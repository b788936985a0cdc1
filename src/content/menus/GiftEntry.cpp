/*
 * Builds a gift node holding two children of the same size and place: a button that opens the gift
 * menu and a plate that shows the remaining wait. Both carry a FreeCoinsUI with opposite
 * showIfHasFreeCoins values, so the choice between them is left to those components and nothing
 * here activates or hides either one. The slide is set on the shared node, which moves both
 * together.
 */
#include "content/menus/GiftEntry.h"

#include "content/menus/GiftArt.h"
#include "content/menus/GiftMenuTemplate.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/FreeCoinsTimerText.h"
#include "economy/ui/FreeCoinsUI.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

GameObject& GiftEntry::Build(GameObject& parent, Platform::Vector2 anchor,
                             Platform::Vector2 position) {
    GameObject& gift = W::Node("Gift", parent, anchor, position, kSize);

    GameObject& button = W::TextButton("GiftButton", gift, W::kCenter, {0, 0}, kSize,
                                       "Free gift!", MenuArt::ButtonStyle::Sun,
                                       MenuArt::Icon::None, 28);
    W::Action(button, Action::Toggle, Zelkor::UI::Menu::GiftMenu);
    button.AddComponent<Product::UI::FreeCoinsUI>().showIfHasFreeCoins = true;
    W::Picture("Box", button, W::kLeft, {12, 4}, {62, 62}, GiftArt::GiftBox(62));
    // The box covers x 12 to 74 of the button, so the label gives way: it moves 36 to the right
    // and narrows to 250 - 86 = 164. A label that was centred then spans 79 to 243, clear of the
    // box. A button without a "Label" child keeps its layout.
    if (GameObject* label = button.FindChild("Label")) {
        auto& rect = Platform::RectTransform::Of(*label);
        rect.SetAnchoredPosition(rect.anchoredPosition() + Platform::Vector2{36, 0});
        rect.SetSizeDelta({kSize.x - 86, kSize.y});
    }

    GameObject& wait = W::Node("GiftWait", gift, W::kCenter, {0, 0}, kSize);
    wait.AddComponent<Product::UI::FreeCoinsUI>().showIfHasFreeCoins = false;
    W::AddImage(wait, MenuArt::Plate(kSize));
    W::Picture("Box", wait, W::kLeft, {14, 0}, {56, 56}, GiftArt::GiftBox(56));
    W::Label("Caption", wait, W::kLeft, {84, 14}, {150, 28}, "Next gift in", W::kSmallSize,
             P::TextLightMuted, TextAnchor::MiddleLeft);
    GameObject& timer = W::Node("GiftTimer", wait, W::kLeft, {84, -13}, {150, 38});
    W::AddText(timer, "", 30, P::TextLight, TextAnchor::MiddleLeft, true);
    // Uses the gift menu's own formats, so the wait reads the same in both places.
    GiftMenuTemplate::SetWaitFormats(timer.AddComponent<Product::UI::FreeCoinsTimerText>());

    W::Slide(gift, Edge::Right, Edge::Right);
    return gift;
}

}  // namespace Content::Menus
