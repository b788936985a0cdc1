#include "content/menus/MainMenuTemplate.h"

#include "content/menus/DailyRewardOffer.h"
#include "content/menus/EconomyBadges.h"
#include "content/menus/GiftEntry.h"
#include "content/menus/LotteryEntry.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/OfferEntries.h"
#include "content/menus/RewardedVideoEntry.h"
#include "content/menus/ShopEntry.h"
#include "economy/ui/CoinsCounter.h"
#include "economy/ui/DailyRewardConditionalMenuButton.h"
#include "economy/ui/HighScoreText.h"
#include "gameplay/ui/GameRestarter.h"
#include "gameplay/ui/product/LevelsConditionalMenuButton.h"
#include "platform/scene/GameObject.h"
#include "social/GooglePlayManager.h"
#include "social/ui/AchievementsButton.h"
#include "social/ui/LeaderboardButton.h"
#include "ui/InterstitialPopupChooser.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Zelkor::UI::Menu;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using Icon = MenuArt::Icon;
using W = MenuWidgets;
using P = MenuPalette;

void MainMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);
    // A rewarded video while one can be shown.
    root.GetComponent<Zelkor::UI::ZelkorMenu>()->sharedPrefabsAbove.emplace_back(
        RewardedVideoEntry::kMainMenuPart);

    GameObject& restarter = W::Node("GameRestarter", root, W::kCenter, {0, 0}, {0, 0});
    restarter.AddComponent<Zelkor::Gameplay::UI::GameRestarter>();
    // Picks the popup shown on the way to the next menu.
    W::Node("InterstitialPopupChooser", root, W::kCenter, {0, 0}, {0, 0})
        .AddComponent<Zelkor::UI::InterstitialPopupChooser>();

    GameObject& heading = W::Node("Heading", root, W::kTopLeft, {56, -30}, {560, 130});
    W::ShadowedLabel("Title", heading, W::kTopLeft, {0, 0}, {560, 88}, "MIRK-ZAL", 80, P::TextLight,
                     TextAnchor::MiddleLeft);
    W::ShadowedLabel("Tagline", heading, W::kTopLeft, {4, -90}, {560, 36},
                     "Run. Jump. Outrun the sun.", 28, P::Accent, TextAnchor::MiddleLeft);
    W::Slide(heading, Edge::Top, Edge::Top);

    // The buttons, stacked on the left, clear of the sun.
    GameObject& buttons = W::Node("Buttons", root, W::kBottomLeft, {56, 30}, {330, 340});
    GameObject& play = W::TextButton("PlayButton", buttons, W::kTopLeft, {0, 0}, {330, 92}, "Play",
                                     Style::Sun, Icon::Play, 46);
    // With more than one level open, the levels screen comes first.
    auto& playButton = play.AddComponent<Product::UI::LevelsConditionalMenuButton>();
    playButton.action = Action::Toggle;
    playButton.menu = Menu::GameGuiMenu;
    playButton.conditionalMenu = Menu::LevelsMenu;
    struct Entry {
        const char* name;
        const char* label;
        Icon icon;
        Menu menu;
    };
    const Entry entries[] = {
        {"SettingsButton", "Settings", Icon::Gear, Menu::SettingsMenu},
        {"StatisticsButton", "Statistics", Icon::Chart, Menu::StatisticsMenu},
        {"CreditsButton", "Credits", Icon::Star, Menu::CreditsMenu},
    };
    // With the games service, its two screens share the statistics and credits rows, so
    // nothing is laid over the middle of the screen, where the offers come and go.
    const bool online = Zelkor::Social::GooglePlayManager::instance != nullptr;
    float y = -108;
    for (const Entry& entry : entries) {
        const bool half = online && entry.menu != Menu::SettingsMenu;
        GameObject& button =
            W::TextButton(entry.name, buttons, W::kTopLeft, {0, y}, {half ? 160.0f : 330.0f, 68},
                          entry.label, Style::Teal, half ? Icon::None : entry.icon, half ? 22 : 30);
        W::Action(button, Action::Toggle, entry.menu);
        y -= 80;
    }
    if (online) {
        GameObject& leaderboard = W::TextButton("LeaderboardButton", buttons, W::kTopLeft,
                                                {170, -188}, {160, 68}, "Best scores", Style::Teal,
                                                Icon::None, 22);
        leaderboard.AddComponent<Zelkor::Social::UI::LeaderboardButton>();
        GameObject& achievements = W::TextButton("AchievementsButton", buttons, W::kTopLeft,
                                                 {170, -268}, {160, 68}, "Achievements",
                                                 Style::Teal, Icon::None, 20);
        achievements.AddComponent<Zelkor::Social::UI::AchievementsButton>();
    }
    // A won weapon or suit waits to be tried: a burst on the play button's end.
    EconomyBadges::NewItem(buttons, W::kTopRight, {14, -44});
    W::Slide(buttons, Edge::Left, Edge::Left);

    GameObject& wallet = *W::WalletPlate(root, {-18, -18}, 200).gameObject().parent();
    GameObject& doubleGems = EconomyBadges::DoubleGems(wallet, W::kLeft, {-6, -24});
    // The double-gems offer beside the wallet while it is not owned.
    OfferEntries::DoubleGems(root, wallet, doubleGems);

    GameObject& best = W::Node("BestPlate", root, W::kTopRight, {-18, -90}, {200, 56});
    W::AddImage(best, MenuArt::Plate({200, 56}));
    W::Picture("Cup", best, W::kLeft, {12, 0}, {38, 38}, MenuArt::Trophy(38));
    GameObject& bestValue = W::Node("BestValue", best, W::kRight, {-16, 0}, {130, 40});
    W::AddText(bestValue, "0", 28, P::TextLight, TextAnchor::MiddleRight, true);
    bestValue.AddComponent<Product::UI::HighScoreText>().format = "#,0";
    W::Slide(best, Edge::Right, Edge::Right);

    GiftEntry::Build(root, W::kBottomRight, {-18, 34});

    // Today's reward, while it waits (the first visit of a day), above the gift.
    GameObject& daily = W::TextButton("DailyRewardConditionalMenuButton", root, W::kBottomRight,
                                      {-18, 128}, {250, 80}, "Daily reward", Style::Sun, Icon::Star,
                                      22);
    auto& dailyButton =
        daily.AddComponent<Zelkor::Engagement::UI::DailyRewardConditionalMenuButton>();
    dailyButton.action = Action::ToggleIfNotCurrent;
    dailyButton.menu = Menu::MainMenu;
    dailyButton.conditionalMenu = Menu::DailyRewardMenu;
    daily.AddComponent<DailyRewardOffer>();
    W::Slide(daily, Edge::Right, Edge::Right);

    LotteryEntry::Build(root);

    // The store screens, under the sun between the buttons and the gift.
    W::Slide(ShopEntry::Build(root, W::kBottom, {60, 22}, false), Edge::Bottom, Edge::Bottom);
    // The starter-pack offer while it is open, under the double-gems offer, clear of the
    // tagline, the best score and the lottery.
    OfferEntries::StarterPack(root, W::kTopRight, {-345, -144});
}

}  // namespace Content::Menus
