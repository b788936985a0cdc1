#include "content/menus/FacebookLikeUsPopupTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "ui/LikeUsButton.h"
#include "ui/UrlButton.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void FacebookLikeUsPopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {580, 320}, "Like us!");
    W::Label("Message", panel, W::kTop, {0, -96}, {500, 96},
             "Follow Mirk-Zal for news, new levels\nand gifts for our runners.", W::kBodySize,
             P::TextDark, TextAnchor::MiddleCenter);
    GameObject& like =
        PopupParts::ClosingButton("LikeButton", panel, 120, {230, 80}, "Like", Style::Sun,
                                  MenuArt::Icon::Star);
    like.AddComponent<Zelkor::UI::UrlButton>().url = Platform::Settings::Current().SocialPageUrl();
    like.AddComponent<Zelkor::UI::LikeUsButton>();
    PopupParts::ClosingButton("LaterButton", panel, -130, {200, 80}, "Later", Style::Teal);
}

}  // namespace Content::Menus
