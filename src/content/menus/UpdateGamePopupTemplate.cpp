#include "content/menus/UpdateGamePopupTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "ui/UrlButton.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void UpdateGamePopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {580, 320}, "Update ready");
    W::Label("Message", panel, W::kTop, {0, -96}, {500, 96},
             "A new version of Mirk-Zal is out.\nUpdate for the latest levels and fixes.",
             W::kBodySize, P::TextDark, TextAnchor::MiddleCenter);
    GameObject& update =
        PopupParts::ClosingButton("UpdateButton", panel, 120, {230, 80}, "Update", Style::Sun);
    update.AddComponent<Zelkor::UI::UrlButton>().url = Platform::Settings::Current().StoreUrl();
    PopupParts::ClosingButton("LaterButton", panel, -130, {200, 80}, "Later", Style::Teal);
}

}  // namespace Content::Menus
