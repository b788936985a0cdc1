#include "content/menus/StaticAdPopupTemplate.h"

#include "advertising/ui/StaticAdPopup.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using W = MenuWidgets;
using P = MenuPalette;

void StaticAdPopupTemplate::Build(GameObject& root) {
    W::Screen(root);
    // Not dismissible by a tap: the ad closes the popup.
    W::Dimmer(root, P::Dim, false);
    W::Node("StaticAd", root, W::kCenter, {0, 0}, {0, 0})
        .AddComponent<Zelkor::Advertising::UI::StaticAdPopup>();
}

}  // namespace Content::Menus
