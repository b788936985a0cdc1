/*
 * Builds the popup shown once a rewarded video has paid: the shared frame from PopupParts, a gem,
 * a line of text and one closing button. Tapping the shade closes it too, as Frame sets that up.
 */
#include "content/menus/RewardedVideoRewardPopupTemplate.h"

#include "advertising/ui/RewardText.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

void RewardedVideoRewardPopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {520, 340}, "Free gems!");
    W::Picture("Gem", panel, W::kTop, {0, -96}, {64, 64}, MenuArt::Gem(64));
    GameObject& reward = W::Node("RewardText", panel, W::kTop, {0, -170}, {460, 44});
    // The text goes on before RewardText, which sits on the same object and tells the amount.
    W::AddText(reward, "You got your gems!", 30, P::TextDark, TextAnchor::MiddleCenter, true);
    reward.AddComponent<Zelkor::Advertising::UI::RewardText>();
    PopupParts::ClosingButton("OkButton", panel, 0, {200, 76}, "OK", MenuArt::ButtonStyle::Sun);
}

}  // namespace Content::Menus
