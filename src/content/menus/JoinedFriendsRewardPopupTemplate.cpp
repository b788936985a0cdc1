/*
 * Builds a reward popup on the shared frame, with two rows above the closing button: a friend
 * count beside its caption, and a gem beside the reward. Both numbers start as "0", and each has a
 * component on its own text node that is responsible for the value.
 */
#include "content/menus/JoinedFriendsRewardPopupTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "social/ui/NewJoiningFriendsCountText.h"
#include "social/ui/NewJoiningFriendsRewardText.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

void JoinedFriendsRewardPopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {540, 360}, "Friends joined!");
    GameObject& count = W::Node("Count", panel, W::kTop, {0, -100}, {460, 44});
    GameObject& number = W::Node("FriendsCount", count, W::kLeft, {40, 0}, {80, 44});
    // Right-aligned in a box that ends at x 120, while the caption starts at 130, so the gap stays
    // at 10 whether the count has one digit or three.
    W::AddText(number, "0", 34, P::PanelHeaderLow, TextAnchor::MiddleRight, true);
    number.AddComponent<Product::UI::NewJoiningFriendsCountText>();
    W::Label("Caption", count, W::kLeft, {130, 0}, {320, 44}, "new friends play Mirk-Zal",
             W::kBodySize, P::TextDark, TextAnchor::MiddleLeft);

    GameObject& gift = W::Node("Gift", panel, W::kTop, {0, -170}, {300, 56});
    W::Picture("Gem", gift, W::kLeft, {30, 0}, {52, 52}, MenuArt::Gem(52));
    GameObject& reward = W::Node("RewardText", gift, W::kLeft, {96, 0}, {180, 56});
    W::AddText(reward, "0", 38, P::TextDark, TextAnchor::MiddleLeft, true);
    auto& rewardText = reward.AddComponent<Product::UI::NewJoiningFriendsRewardText>();
    // Groups the thousands and keeps a lone zero visible: 1500 reads "1,500" and 0 reads "0".
    rewardText.format = "#,0";
    PopupParts::ClosingButton("OkButton", panel, 0, {200, 76}, "OK", MenuArt::ButtonStyle::Sun);
}

}  // namespace Content::Menus
