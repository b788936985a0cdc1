/*
 * Builds a shaded notice panel with a message text that starts empty and an OK button. The message
 * node gets its text first and then a ZelkorText, while the button sits inside a group node that
 * carries the DismissibleGroup, apart from the DismissPopupButton on the button itself.
 */
#include "content/menus/InformationPopupTemplate.h"

#include "content/menus/DismissibleGroup.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "ui/DismissPopupButton.h"
#include "ui/ZelkorMenu.h"
#include "ui/ZelkorText.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

void InformationPopupTemplate::Build(GameObject& root) {
    W::Screen(root);
    W::Dimmer(root, P::Dim, true);
    GameObject& panel = W::TitledPanel("Panel", root, W::kCenter, {0, 0}, {580, 340}, "Notice");
    W::Slide(panel, Edge::Top, Edge::Top);
    // Room for four wrapped lines between the header and the button (a remote message).
    GameObject& info = W::Node("InfoText", panel, W::kTop, {0, -84}, {520, 140});
    W::AddText(info, "", W::kBodySize, P::TextDark, TextAnchor::MiddleCenter).SetWrap(true);
    info.AddComponent<Zelkor::UI::ZelkorText>();

    // The group reaches 30 + 76 = 106 from the panel's bottom and the message ends at 340 - 84 -
    // 140 = 116, so only 10 units part them; a taller message box or button needs a taller panel.
    GameObject& group = W::Node("OkGroup", panel, W::kBottom, {0, 30}, {200, 76});
    group.AddComponent<DismissibleGroup>();
    GameObject& ok = W::TextButton("OkButton", group, W::kCenter, {0, 0}, {200, 76}, "OK",
                                   MenuArt::ButtonStyle::Sun);
    ok.AddComponent<Zelkor::UI::DismissPopupButton>();
}

}  // namespace Content::Menus
