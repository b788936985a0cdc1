/*
 * Lays out the popup for a beaten challenger: a framed panel with the picture on a burst, the
 * name, the two scores and a closing button. Build sets places, styles and formats only. The name
 * starts empty and the scores as "0", each on a node whose text component holds the format for the
 * real value.
 */
#include "content/menus/WinChallengePopupTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "economy/ui/HighScoreText.h"
#include "platform/scene/GameObject.h"
#include "social/ui/ChallengerNameText.h"
#include "social/ui/ChallengerScoreText.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

void WinChallengePopupTemplate::Build(GameObject& root) {
    GameObject& panel = PopupParts::Frame(root, {640, 420}, "Challenge won!");
    PopupParts::CloseButton(panel);
    // The beaten challenger on a star burst.
    W::Picture("Burst", panel, W::kTop, {-186, -86}, {200, 200}, MenuArt::Burst(200));
    // Has the burst's x and is added after it, so that the picture lies on the burst.
    PopupParts::ChallengerPicture(panel, {-186, -108}, 156);

    GameObject& name = W::Node("ChallengerName", panel, W::kTop, {110, -96}, {370, 48});
    W::AddText(name, "", 34, P::TextDark, TextAnchor::MiddleLeft, true);
    // The name takes the place of {0}: a challenger called Ann gives "You beat Ann!".
    name.AddComponent<Product::UI::ChallengerNameText>().format = "You beat {0}!";

    W::Label("TheirCaption", panel, W::kTop, {62, -152}, {270, 36}, "Their best", W::kBodySize,
             P::TextMuted, TextAnchor::MiddleLeft);
    GameObject& theirs = W::Node("ChallengerScore", panel, W::kTop, {210, -152}, {150, 36});
    W::AddText(theirs, "0", 30, P::TextDark, TextAnchor::MiddleRight, true);
    // The same format as the best score below, so that the two figures read alike.
    theirs.AddComponent<Product::UI::ChallengerScoreText>().format = "#,0";

    // The cup, caption and value are children of this stripe, so moving it moves the whole row.
    GameObject& best = W::Node("Best", panel, W::kTop, {110, -198}, {370, 56});
    W::AddImage(best, MenuArt::RowStripe({370, 56}));
    W::Picture("Cup", best, W::kLeft, {10, 0}, {40, 40}, MenuArt::Trophy(40));
    W::Label("BestCaption", best, W::kLeft, {58, 0}, {180, 40}, "Your new best", W::kBodySize,
             P::TextDark, TextAnchor::MiddleLeft, true);
    GameObject& bestValue = W::Node("BestValue", best, W::kRight, {-14, 0}, {140, 44});
    W::AddText(bestValue, "0", 34, P::PanelHeaderLow, TextAnchor::MiddleRight, true);
    bestValue.AddComponent<Product::UI::HighScoreText>().format = "#,0";

    PopupParts::ClosingButton("ContinueButton", panel, 0, {270, 84}, "Continue",
                              MenuArt::ButtonStyle::Sun, MenuArt::Icon::Star);
}

}  // namespace Content::Menus
