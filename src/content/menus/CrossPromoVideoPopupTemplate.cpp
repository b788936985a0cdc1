/*
 * Builds a fixed notice in the shared popup frame, with a close button; it asks for no promotion
 * and keeps no state, so the words are the same each time it is shown.
 */
#include "content/menus/CrossPromoVideoPopupTemplate.h"

#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

void CrossPromoVideoPopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {520, 260}, "More games");
    PopupParts::CloseButton(panel);
    W::Label("Message", panel, W::kTop, {0, -110}, {440, 80}, "No video to show right now.",
             W::kBodySize, P::TextDark, TextAnchor::MiddleCenter);
}

}  // namespace Content::Menus
