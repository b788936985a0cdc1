/*
 * Builds the log-in offer on the shared request layout, then adds a gift row that the layout does
 * not have: a gem picture and a text fed by the reward component.
 */
#include "content/menus/FacebookLoginGiftPopupTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "social/ui/FacebookLoginButton.h"
#include "social/ui/FacebookLoginRewardUI.h"

namespace Content::Menus {

using Platform::GameObject;
using W = MenuWidgets;
using P = MenuPalette;

void FacebookLoginGiftPopupTemplate::Build(GameObject& root) {
    GameObject& login = PopupParts::Request(
        root, {580, 340}, "Race friends!",
        "Log in to see your friends on the map\nand race them for the best score.", -96,
        "FacebookLoginButton", "Log in", MenuArt::Icon::Play);
    auto& toggle = login.AddComponent<Zelkor::Social::UI::FacebookLoginButton>();
    toggle.hideWhenLoggedIn = true;
    // Request returns only the button, so the panel is reached as its parent. This relies on the
    // button sitting directly in the panel: under any other parent the gift row would land in the
    // wrong place.
    GameObject& panel = *login.parent();
    GameObject& gift = W::Node("Gift", panel, W::kTop, {0, -176}, {300, 48});
    W::Picture("Gem", gift, W::kLeft, {20, 0}, {44, 44}, MenuArt::Gem(44));
    GameObject& reward = W::Node("RewardText", gift, W::kRight, {-10, 0}, {220, 48});
    W::AddText(reward, "Gems for you", 30, P::PanelHeaderLow, Platform::TextAnchor::MiddleLeft, true);
    reward.AddComponent<Zelkor::Social::UI::FacebookLoginRewardUI>().format = "+{0} gems";
}

}  // namespace Content::Menus
