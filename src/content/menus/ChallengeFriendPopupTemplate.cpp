/*
 * Builds the challenge popup from the shared popup parts, with the picture on one side and the
 * name and score beside it. The name and score each pair a text with a component that holds its
 * format; the texts start as "" and "0".
 */
#include "content/menus/ChallengeFriendPopupTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "social/ui/ChallengerNameText.h"
#include "social/ui/ChallengerScoreText.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

void ChallengeFriendPopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {620, 370}, "Challenge!");
    PopupParts::CloseButton(panel);
    PopupParts::ChallengerPicture(panel, {-180, -98}, 156);

    // Name, caption and score share x 92 and width 380, so their left-aligned words start on one
    // line.
    GameObject& name = W::Node("ChallengerName", panel, W::kTop, {92, -100}, {380, 48});
    W::AddText(name, "", 34, P::TextDark, TextAnchor::MiddleLeft, true);
    name.AddComponent<Product::UI::ChallengerNameText>().format = "Beat {0}!";
    W::Label("ScoreCaption", panel, W::kTop, {92, -150}, {380, 30}, "Score to beat", W::kBodySize,
             P::TextMuted, TextAnchor::MiddleLeft);
    // The caption starts at -150 and is 30 high, so the score follows directly at -180.
    GameObject& score = W::Node("ChallengerScore", panel, W::kTop, {92, -180}, {380, 64});
    W::AddText(score, "0", 56, P::PanelHeaderLow, TextAnchor::MiddleLeft, true);
    // Groups thousands and keeps a lone zero: 1500 reads "1,500" and 0 reads "0".
    score.AddComponent<Product::UI::ChallengerScoreText>().format = "#,0";

    PopupParts::ClosingButton("PlayButton", panel, 0, {270, 84}, "Race!", MenuArt::ButtonStyle::Sun,
                              MenuArt::Icon::Play);
}

}  // namespace Content::Menus
