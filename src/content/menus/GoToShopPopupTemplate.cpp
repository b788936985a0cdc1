/*
 * Builds a popup from the back forwards: the screen, a shade, then a titled panel that slides at
 * the top edge and holds the weapon offer and two buttons. The offer card wires itself up; of the
 * buttons, one toggles the weapons menu by a menu action and the other closes through its
 * DismissPopupButton.
 */
#include "content/menus/GoToShopPopupTemplate.h"

#include "content/menus/GunOfferCard.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"
#include "ui/DismissPopupButton.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void GoToShopPopupTemplate::Build(GameObject& root) {
    W::Screen(root);
    W::Dimmer(root, P::Dim, true);
    GameObject& panel =
        W::TitledPanel("Panel", root, W::kCenter, {0, 0}, {520, 460}, "More weapons");
    W::Slide(panel, Edge::Top, Edge::Top);
    GunOfferCard::Build(panel, W::kTop, {0, -92});
    // The widths differ, so the offsets do too: this button spans -220 to 0 about the panel's
    // middle and the next one 20 to 220, which keeps the pair centred with a gap of 20.
    GameObject& shop = W::TextButton("ShopButton", panel, {0.5f, 0}, {-110, 28}, {220, 76},
                                     "All weapons", Style::Sun, MenuArt::Icon::None, 28);
    W::Action(shop, Action::Toggle, Zelkor::UI::Menu::WeaponsMenu);
    GameObject& close = W::TextButton("CloseButton", panel, {0.5f, 0}, {120, 28}, {200, 76},
                                      "Not now", Style::Teal, MenuArt::Icon::None, 28);
    close.AddComponent<Zelkor::UI::DismissPopupButton>();
}

}  // namespace Content::Menus
