/*
 * Builds the popup that asks before leaving the game: a shade, then a titled panel holding the
 * question and two buttons side by side. Build only creates the objects; what a button does comes
 * from the component added to it.
 */
#include "content/menus/ExitPopupTemplate.h"

#include "advertising/ui/ExitWithAdButton.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"
#include "ui/DismissPopupButton.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void ExitPopupTemplate::Build(GameObject& root) {
    W::Screen(root);
    W::Dimmer(root, P::Dim, true);
    GameObject& panel =
        W::TitledPanel("Panel", root, W::kCenter, {0, 0}, {560, 290}, "Leave the game?");
    W::Slide(panel, Edge::Top, Edge::Top);
    W::Label("Question", panel, W::kTop, {0, -96}, {440, 60},
             "The sun will wait for you.\nCome back soon!", W::kBodySize, P::TextDark,
             TextAnchor::MiddleCenter);
    // Both buttons hang from the middle of the panel's bottom edge with mirrored offsets: 220
    // between them less a width of 200 leaves a gap of 20.
    GameObject& stay =
        W::TextButton("ExitNoButton", panel, {0.5f, 0}, {-110, 30}, {200, 76}, "Stay", Style::Teal);
    stay.AddComponent<Zelkor::UI::DismissPopupButton>();
    GameObject& leave =
        W::TextButton("ExitYesButton", panel, {0.5f, 0}, {110, 30}, {200, 76}, "Leave", Style::Red);
    // Shows the exit placement's ad first, when there is one to show.
    leave.AddComponent<Zelkor::Advertising::UI::ExitWithAdButton>();
}

}  // namespace Content::Menus
