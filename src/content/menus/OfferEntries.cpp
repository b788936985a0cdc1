/*
 * Puts together the two main-menu buttons that lead to store offers, using the shared menu
 * widgets. Both follow one path: place a node, give it a face and button behaviour, point it at
 * its popup, add the picture and texts, then attach the component tied to the offer and a slide.
 * The double-gems button also takes its place from the wallet and leaves a redraw listener there,
 * so the wallet must be laid out first.
 */
#include "content/menus/OfferEntries.h"

#include "content/menus/DailyRewardArt.h"
#include "content/menus/DrawOnEvent.h"
#include "content/menus/GiftMenuTemplate.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/GameIAP.h"
#include "economy/ui/DoubleCoinsUI.h"
#include "economy/ui/StarterPackButton.h"
#include "economy/ui/StarterPackTimerText.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "utils/ResourceUtils.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector2;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

GameObject& OfferEntries::StarterPack(GameObject& parent, Vector2 anchor, Vector2 position) {
    const Vector2 size = kStarterPackSize;
    // The pivot is given apart because `position` measures the button's centre, whichever anchor
    // the caller picks.
    GameObject& button = W::Node("StarterPackButton", parent, anchor, W::kCenter, position, size);
    W::MakeButton(button, W::AddImage(button, MenuArt::ButtonFace(size, Style::Sun), true));
    W::Action(button, Action::Popup, Zelkor::UI::Menu::StarterPackPopup);
    auto& chest = W::Picture(
        "Chest", button, W::kLeft, {6, 4}, {58, 58},
        Zelkor::Utils::ResourceUtils::GetImageInAtlas(DailyRewardArt::ATLAS, "gemsChest"));
    // The atlas picture need not be square; this keeps its proportions inside the 58 x 58 box,
    // which ends at 64, just before the texts at 66.
    chest.SetPreserveAspect(true);
    // The two text rows meet just below the middle: the name covers -1 to 31 and the time -29 to
    // -1. Both are 230 - 72 = 158 wide and end 6 units before the right edge.
    W::Label("Label", button, W::kLeft, {66, 15}, {size.x - 72, 32}, "Starter pack", 21,
             P::TextDark, TextAnchor::MiddleLeft, true);
    // The name is taken from the StarterPackButton component's own constant, so the child and that
    // component agree on it.
    GameObject& time = W::Node(Product::UI::StarterPackButton::TIMER_NAME, button, W::kLeft,
                               {66, -15}, {size.x - 72, 28});
    W::AddText(time, "", W::kSmallSize, P::TextDark, TextAnchor::MiddleLeft, false);
    GiftMenuTemplate::SetWaitFormats(time.AddComponent<Product::UI::StarterPackTimerText>());
    button.AddComponent<Product::UI::StarterPackButton>();
    W::Slide(button, Edge::Top, Edge::Top);
    return button;
}

GameObject& OfferEntries::DoubleGems(GameObject& root, GameObject& wallet, GameObject& badge) {
    const Vector2 size = kDoubleGemsSize;
    const auto& walletRect = Platform::RectTransform::Of(wallet);
    // Assumes the wallet is anchored and pivoted at the top right, as WalletPlate makes it. At x
    // -20 and 200 wide it gives -20 - 200 - 12 = -232, a gap of 12 between the two. The place is
    // read once, so moving the wallet later does not move the button.
    const Vector2 at{walletRect.anchoredPosition().x - walletRect.sizeDelta().x - 12,
                     walletRect.anchoredPosition().y};
    GameObject& button = W::Node("DoubleGemsButton", root, W::kTopRight, at, size);
    W::MakeButton(button, W::AddImage(button, MenuArt::ButtonFace(size, Style::Sun), true));
    W::Action(button, Action::Popup, Zelkor::UI::Menu::DoubleGemsPopup);
    button.AddComponent<Product::UI::DoubleCoinsUI>().showIfHasDoubleCoins = false;
    W::Picture("Gem", button, W::kLeft, {12, 3}, {36, 36}, MenuArt::Gem(36));
    W::Label("Label", button, W::kLeft, {54, 3}, {size.x - 62, 40}, "x2 gems", 22, P::TextDark,
             TextAnchor::MiddleLeft, true);
    // Same edge as the wallet plate, so the two neighbours come and go on the same side.
    W::Slide(button, Edge::Right, Edge::Right);

    // Bought here or anywhere while the menu is shown: the tag appears at once.
    auto& redraw = wallet.AddComponent<DrawOnEvent>();
    redraw.event = &Product::InAppPurchase::GameIAP::OnDoubleGemsPurchased;
    redraw.targets = {&badge};
    return button;
}

}  // namespace Content::Menus
