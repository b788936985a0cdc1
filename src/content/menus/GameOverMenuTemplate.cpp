/*
 * Builds the result screen in layers: the tap catcher and the shade at the back, the result panel
 * over them, and the wallet, offers and shortcuts around it. Build runs no game logic: it attaches
 * components that fill in the values, decide what is shown and handle the presses. Later siblings
 * draw over earlier ones, so the order of the calls is also the drawing order. Entries beside the
 * panel slide in from the side they stand on.
 */
#include "content/menus/GameOverMenuTemplate.h"

#include "content/menus/EconomyBadges.h"
#include "content/menus/GunOfferCard.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/RewardedVideoEntry.h"
#include "content/menus/RunOutcomeTitle.h"
#include "content/menus/ShopEntry.h"
#include "economy/ui/CoinsCounter.h"
#include "economy/ui/GameCoinsCounter.h"
#include "economy/ui/GameHighscore.h"
#include "economy/ui/GameOverScoreText.h"
#include "economy/ui/HighScoreText.h"
#include "economy/ui/HighscoreUI.h"
#include "gameplay/ui/product/GameOverInputCapture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "social/ui/VictoryConditionalMenuButton.h"
#include "ui/InterstitialPopupChooser.h"
#include "ui/DrawableBase.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Zelkor::UI::Menu;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void GameOverMenuTemplate::Build(GameObject& root) {
    W::Screen(root);
    // Picks the popup shown on the way to the next menu.
    W::Node("InterstitialPopupChooser", root, W::kCenter, {0, 0}, {0, 0})
        .AddComponent<Zelkor::UI::InterstitialPopupChooser>();

    // Always drawn, so each showing of the screen switches the catcher back on.
    GameObject& catcher = W::Fill("TapCatcher", root);
    catcher.AddComponent<Zelkor::UI::DrawableBase>();
    // With no sprite and a clear colour the image draws nothing; it is there to take the pointers
    // over the whole screen.
    W::AddImage(catcher, nullptr, true, Platform::Color::Clear());
    catcher.AddComponent<Product::UI::GameOverInputCapture>();

    GameObject& shade = W::Fill("Shade", root);
    // Passes false where the catcher passes true: the shade lies over the catcher and must let
    // taps through to it.
    W::AddImage(shade, nullptr, false, P::DimLight);

    const Platform::Vector2 size{540, 460};
    GameObject& panel = W::TitledPanel("Panel", root, W::kCenter, {0, -6}, size, "Game over");
    // The title is drawn as two texts, the second being its shadow. Both need the component, or
    // the words and their shadow would differ after a run that reached the temple. A child that
    // isn't found is skipped.
    for (const char* title : {"Title", "TitleShadow"}) {
        if (GameObject* text = panel.FindChild(title)) text->AddComponent<RunOutcomeTitle>();
    }
    W::Slide(panel, Edge::Top, Edge::Top);

    W::Label("ScoreCaption", panel, W::kTop, {0, -92}, {300, 28}, "Score", W::kBodySize,
             P::TextMuted, TextAnchor::MiddleCenter);
    GameObject& score = W::Node("ScoreValue", panel, W::kTop, {0, -120}, {320, 72});
    W::AddText(score, "0", 68, P::TextDark, TextAnchor::MiddleCenter, true);
    score.AddComponent<Product::UI::GameOverScoreText>().format = "#,0";

    // The extra {0.5, 0.5} is the pivot, so the position gives the badge's centre: 78 left of and
    // 146 below the panel's top-right corner.
    GameObject& newBest =
        W::Node("NewBest", panel, W::kTopRight, {0.5f, 0.5f}, {-78, -146}, {128, 128});
    newBest.AddComponent<Product::UI::HighscoreUI>().showIfHighscore = true;
    W::AddImage(newBest, MenuArt::Burst(128));
    W::Label("Text", newBest, W::kCenter, {0, 0}, {100, 64}, "New\nbest!", 24, P::TextDark,
             TextAnchor::MiddleCenter, true);

    // Has the same position and size as "BestYet" below. The components on the two rows decide
    // which one shows, so a change to one condition needs the matching change to the other.
    GameObject& best = W::Node("BestScore", panel, W::kTop, {0, -202}, {300, 44});
    best.AddComponent<Product::UI::GameHighscore>();
    W::AddImage(best, MenuArt::RowStripe({300, 44}));
    W::Picture("Cup", best, W::kLeft, {12, 0}, {34, 34}, MenuArt::Trophy(34));
    W::Label("BestCaption", best, W::kLeft, {56, 0}, {90, 36}, "Best", W::kBodySize, P::TextMuted,
             TextAnchor::MiddleLeft);
    GameObject& bestValue = W::Node("BestValue", best, W::kRight, {-16, 0}, {150, 36});
    W::AddText(bestValue, "0", 28, P::TextDark, TextAnchor::MiddleRight, true);
    bestValue.AddComponent<Product::UI::HighScoreText>().format = "#,0";

    // In its place when the run set a new best score.
    GameObject& bestYet = W::Node("BestYet", panel, W::kTop, {0, -202}, {300, 44});
    bestYet.AddComponent<Product::UI::HighscoreUI>().showIfHighscore = true;
    W::AddImage(bestYet, MenuArt::RowStripe({300, 44}));
    W::Picture("Cup", bestYet, W::kLeft, {12, 0}, {34, 34}, MenuArt::Trophy(34));
    W::Label("Text", bestYet, W::kLeft, {56, 0}, {230, 36}, "Your best run yet!", W::kBodySize,
             P::TextDark, TextAnchor::MiddleLeft, true);

    GameObject& gems = W::Node("RunGems", panel, W::kTop, {0, -258}, {300, 50});
    W::Picture("Gem", gems, W::kLeft, {56, 0}, {46, 46}, MenuArt::Gem(46));
    GameObject& gemsValue = W::Node("GemsValue", gems, W::kLeft, {112, 0}, {190, 44});
    W::AddText(gemsValue, "+0 gems", 32, P::TextDark, TextAnchor::MiddleLeft, true);
    auto& runGems = gemsValue.AddComponent<Product::UI::GameCoinsCounter>();
    // The quotes keep " gems" as literal text in the number format: 1234 reads "+1,234 gems".
    runGems.format = "+#,0' gems'";
    runGems.countFromZero = true;
    runGems.gainPerSec = 40;
    runGems.gainPercentPerSec = 2;

    // The two buttons are centred as a pair. This one spans -243 to 27 around the panel's middle
    // and "HomeButton" spans 43 to 243, leaving 16 between them and 27 to each side of the 540
    // wide panel. A new width for either means new offsets for both.
    GameObject& again = W::TextButton("PlayAgainButton", panel, {0.5f, 0}, {-108, 30}, {270, 84},
                                      "Play again", Style::Sun, MenuArt::Icon::Retry, 28);
    // After a failed run it announces a new challenger on the way to the next run; after a
    // run that reached the temple it leads to the level map, where the game has one.
    auto& victory = again.AddComponent<Product::UI::VictoryConditionalMenuButton>();
    victory.action = Action::Toggle;
    victory.menu = Menu::GameGuiMenu;
    // The lookup runs once, while the screen is built, so the levels template must be known by
    // then. Without it both outcomes lead to the in-run menu.
    victory.conditionalMenu =
        Platform::Template::Find("Menus/LevelsMenu") != nullptr ? Menu::LevelsMenu
                                                                : Menu::GameGuiMenu;
    GameObject& home = W::TextButton("HomeButton", panel, {0.5f, 0}, {143, 30}, {200, 84}, "Home",
                                     Style::Teal, MenuArt::Icon::Home, 30);
    W::Action(home, Action::Toggle, Menu::MainMenu);
    // Shares the x of "HomeButton", so the sign is centred over it; the button's top is at 30 + 84
    // = 114 and the sign's centre 22 above that.
    EconomyBadges::OffersWaiting(panel, {0.5f, 0}, {143, 136});

    // Needs no Slide call, unlike the entries below: the badge brings its own slide from the left.
    EconomyBadges::Milestone(root, W::kTopLeft, {18, -16});

    W::WalletPlate(root, {-18, -16}, 190).gainPercentPerSec = 3;

    // A weapon to buy, right of the panel.
    W::Slide(GunOfferCard::Build(root, W::kRight, {-24, -20}), Edge::Right, Edge::Right);

    // The store screens, left of the panel.
    W::Slide(ShopEntry::Build(root, W::kBottomLeft, {40, 24}, true), Edge::Left, Edge::Left);

    // A rewarded video while one can be shown, above the store screens.
    W::Slide(RewardedVideoEntry::Build(root, W::kTopLeft, {12, -100}, {186, 92}, 18, false),
             Edge::Left, Edge::Left);

    // The levels screen with the race, right of the panel.
    GameObject& levels = W::TextButton("LevelsButton", root, W::kBottomRight, {-22, 30},
                                       {170, 84}, "Levels", Style::Teal, MenuArt::Icon::None, 30);
    W::Action(levels, Action::Toggle, Menu::LevelsMenu);
    W::Slide(levels, Edge::Right, Edge::Right);
}

}  // namespace Content::Menus
