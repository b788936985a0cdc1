/*
 * Builds the popup that offers double gems: a dimmed screen and a panel with a sign, a list of
 * perks and a bottom row. In that row two groups with opposite DoubleCoinsUI flags share one
 * place, so the player sees either the buy button or a word of thanks. The close button belongs to
 * neither group and is there in both cases. A completed purchase raises a GameIAP event, on which
 * the closer at the root shuts the popup.
 */
#include "content/menus/DoubleGemsPopupTemplate.h"

#include <string>

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/OfferPopupCloser.h"
#include "content/menus/StoreOfferWidgets.h"
#include "economy/GameIAP.h"
#include "economy/ui/DoubleCoinsUI.h"
#include "platform/scene/GameObject.h"
#include "ui/DismissPopupButton.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Product::InAppPurchase::GameIAP;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void DoubleGemsPopupTemplate::Build(GameObject& root) {
    W::Screen(root);
    W::Dimmer(root, P::Dim, true);
    GameObject& panel =
        W::TitledPanel("Panel", root, W::kCenter, {0, 0}, {680, 440}, "Double gems");
    W::Slide(panel, Edge::Top, Edge::Top);

    // The upgrade's sign: a gem under a burst that says "x2".
    GameObject& sign = W::Node("Sign", panel, W::kTopLeft, W::kCenter, {120, -190}, {150, 150});
    W::AddImage(sign, MenuArt::Burst(150));
    W::Picture("Gem", sign, W::kCenter, {0, 12}, {64, 64}, MenuArt::Gem(64));
    W::Label("Times", sign, W::kCenter, {0, -40}, {100, 40}, "x2", 36, P::TextDark,
             TextAnchor::MiddleCenter, true);

    // What it doubles, one line each beside a small gem.
    GameObject& perks = W::Node("Perks", panel, W::kTopLeft, {226, -104}, {420, 176});
    const char* lines[] = {"Twice the gems from runs", "Twice the free gifts",
                           "Twice the gems for videos", "Yours for good"};
    // Rows go downwards in steps of 44: 0, -44, -88 and -132. The last one ends at -172, inside
    // the group's height of 176, so a fifth line would need a taller group.
    float y = 0;
    for (const char* line : lines) {
        GameObject& perk = W::Node("Perk", perks, W::kTopLeft, {0, y}, {420, 40});
        W::Picture("Gem", perk, W::kLeft, {0, 0}, {26, 26}, MenuArt::Gem(26));
        W::Label("Text", perk, W::kLeft, {38, 0}, {382, 40}, line, W::kBodySize, P::TextDark,
                 TextAnchor::MiddleLeft, true);
        y -= 44;
    }

    // Not owned: the price and the buy button; owned: a word of thanks instead.
    GameObject& offer = W::Node("Offer", panel, W::kBottom, {0, 0}, {680, 140});
    offer.AddComponent<Product::UI::DoubleCoinsUI>().showIfHasDoubleCoins = false;
    StoreOfferWidgets::BuyButton("DoubleGemsBuyButton", offer, W::kBottom, {-110, 28}, {320, 84},
                                 GameIAP::DOUBLE_COINS);
    // Has the buy button's offset and size. The offer group is as wide as the panel and sits at
    // its bottom, so the thanks land exactly where the button was.
    GameObject& owned = W::Node("Owned", panel, W::kBottom, {-110, 28}, {320, 84});
    owned.AddComponent<Product::UI::DoubleCoinsUI>().showIfHasDoubleCoins = true;
    W::Label("Text", owned, W::kCenter, {0, 0}, {320, 84}, "Double gems are yours!", W::kLabelSize,
             P::TextDark, TextAnchor::MiddleCenter, true);

    // Lower than the buy button by 16 and raised by 8 more, so their middles line up at 70.
    GameObject& close = W::TextButton("DoubleGemsCloseButton", panel, W::kBottom, {175, 36},
                                      {190, 68}, "Not now", Style::Teal, MenuArt::Icon::None, 28);
    close.AddComponent<Zelkor::UI::DismissPopupButton>();

    root.AddComponent<OfferPopupCloser>().closeOn = {&GameIAP::OnDoubleGemsPurchased};
}

}  // namespace Content::Menus
