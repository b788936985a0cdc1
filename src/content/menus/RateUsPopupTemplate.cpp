#include "content/menus/RateUsPopupTemplate.h"

#include <string>

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "social/ui/RateUsButton.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void RateUsPopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {580, 350}, "Enjoying Mirk-Zal?");
    GameObject& stars = W::Node("Stars", panel, W::kTop, {0, -92}, {300, 56});
    for (int i = 0; i < 5; ++i) {
        W::Picture("Star" + std::to_string(i + 1), stars, W::kLeft,
                   {static_cast<float>(i) * 62 + 3, 0}, {52, 52},
                   MenuArt::IconSprite(MenuArt::Icon::Star, 52, P::Trophy, P::PanelFace));
    }
    W::Label("Message", panel, W::kTop, {0, -152}, {500, 64},
             "A rating in the store helps other runners\nfind the game. It only takes a moment!",
             W::kSmallSize + 2, P::TextDark, TextAnchor::MiddleCenter);
    GameObject& rate =
        PopupParts::ClosingButton("RateButton", panel, 120, {230, 80}, "Rate", Style::Sun);
    rate.AddComponent<Zelkor::Social::UI::RateUsButton>();
    PopupParts::ClosingButton("LaterButton", panel, -130, {200, 80}, "Later", Style::Teal);
}

}  // namespace Content::Menus
