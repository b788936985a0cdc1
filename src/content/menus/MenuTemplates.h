#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "ui/Menu.h"

namespace Platform {
class Runtime;
}  // namespace Platform

namespace Zelkor::UI {
class UIManager;
}  // namespace Zelkor::UI

namespace Content::Menus {

// The menu screens that take the game from its title to a run, the run's pause and game
// over, and back: templates "Menus/<Menu name>" and the shared parts "Gui/<name>" they
// list, for the menu manager to load. Every screen is laid out on the 960 x 540 reference
// canvas; its root fills the canvas and carries the ZelkorMenu.
//
// Object names (each a direct or deeper child of the screen's root; the buttons have a
// Platform::Button). Every control (a button or another pointer handler) has a one-word
// name of its own on its screen, so scripts and players press it by name
// (Platform::NamedControls, "T press PlayButton"):
//
//
// StartScreenMenu     "StartButton" (to MainMenu), "Title", "Tagline", "Version"
// MainMenu            "PlayButton" (to GameGuiMenu; to LevelsMenu once more than one level
//                     is open), "SettingsButton", "StatisticsButton",
//                     "CreditsButton", "WalletPlate"/"WalletValue" (gems), "BestPlate"/
//                     "BestValue" (best score), "GameRestarter" (showing MainMenu ends a
//                     run that was left paused), "Gift" with "GiftButton" (to GiftMenu,
//                     while the free gift is ready) or "GiftWait"/"GiftTimer" (the wait),
//                     "DailyRewardConditionalMenuButton" (to DailyRewardMenu; shown while
//                     today's reward waits), "Lottery" with "LotteryButton" (to
//                     LotteryMenu) and "GemsToLotteryCounter" (gems missing for a spin) or
//                     "SpinReady", "NewItemButton" (to GameGuiMenu; on the play button
//                     while a won weapon or suit is new: "NewGunText", "NewSuitText" or
//                     "NewItemsText"), "DoubleGems" on the wallet (double gems owned),
//                     "Shop" with "WeaponsButton" (to WeaponsMenu) and "SuitsButton" (to
//                     SuitsMenu)
//                     "DoubleGemsButton" left of the wallet (to DoubleGemsPopup, while
//                     double gems are not owned), "StarterPackButton" with "TimeText" (to
//                     StarterPackPopup, while the starter-pack offer is open),
//                     "RewardedVideoButton" (shared part "MainMenuRewardedVideo"; plays a
//                     rewarded video, "Watch a video: +40 gems", while one can be shown),
//                     with the games service "Online" with "LeaderboardButton" and
//                     "AchievementsButton" (its best-score and achievements screens)
// GameGuiMenu         "InputGroup"/"InputArea" (full-screen touch surface; left half
//                     jumps, right half shoots), "ScorePlate"/"ScoreCounter",
//                     "BestScore"/"BestValue" (best-score marker), in its place while
//                     there is a challenger "Challenger" with "ChallengerPicture",
//                     "ChallengerName", "ChallengerScore", "GemsPlate"/
//                     "GemsCounter", "PauseButton" (top right, to PauseMenu),
//                     "GameStarter"; shared part behind: "TutorialOverlay", the first
//                     run's hints "Jump" (left half) and "Shoot" (right half)
// PauseMenu           "Panel" with "ScoreValue", "ResumeButton" (back to the run),
//                     "HomeButton" (to MainMenu), "MusicButton", "SoundButton"
// GameOverMenu        "TapCatcher", "Panel" with "ScoreValue", "NewBest", "BestScore"/
//                     "BestValue", "GemsValue", "PlayAgainButton" (to GameGuiMenu,
//                     announcing a new challenger; after a completed level to the level
//                     map when there is one),
//                     "HomeButton" (to MainMenu), "OffersWaiting" (the gift ready or gems
//                     for a spin); "WalletPlate"/"WalletValue"; "Milestone"/"GamesValue"
//                     (every fifth run); "Shop" with "WeaponsButton" and "SuitsButton";
//                     "BuyGunOffer" (a weapon not owned, while a store is there) with
//                     "GunImage", "GunName", "PriceText"; "LevelsButton" (to LevelsMenu);
//                     "RewardedVideoButton" (as on MainMenu)
// SettingsMenu        "MusicButton", "SoundButton", "PurchasesRow" with
//                     "RestoreTransactionsButton" (restores the store's purchases; the row
//                     is hidden without a store), "Version", "BackButton"; with an online
//                     service the card "OnlinePanel" right of it: "FriendsRow" with
//                     "FacebookLoginButton" ("Log in"/"Log out" of the social network) and
//                     "LoginReward" (the first log-in's gems, while they wait),
//                     "AchievementsRow" with "GooglePlayLoginButton" (the games service)
// StatisticsMenu      "BestScoreValue", "GamesValue", "LongestRunValue", "MostGemsValue",
//                     "TotalGemsValue", "BackButton"
// CreditsMenu         "Lines", "BackButton"
// ExitPopup           "ExitNoButton" (closes it), "ExitYesButton" (quits; from the
//                     second visit on after the exit placement's static ad, when there is
//                     one: when it closes or fails to show)
// InformationPopup    "InfoText" (the "text" parameter), "OkButton" (while dismissible)
// SaveMePopup         "WalletValue", "CountdownEffect", "SaveMeButton" with
//                     "SaveMePrice", "NoThanksButton"
// DailyRewardMenu     "Days" with "Slot1" ... (shared part "DailyRewardSlot" each),
//                     "GrantDailyRewardButton" (collects, to MainMenu)
// GiftMenu            "GetGift" with "GetGiftButton" (opens the gift while it is ready),
//                     "GotGift" with "Amount" and "NextGiftTimer", "BackButton"
// LotteryMenu         "StartLotteryButton" with "SpinPrice", "AbortButton" (back before a
//                     spin), "AfterLotteryButton" (on after a win), "WalletValue"
// WeaponsMenu         "Carousel" with the cards "Item1" ... "Item7" (slots from the left as
// SuitsMenu           built; the fourth on the current item when shown; a press chooses an
//                     owned item) each with "Icon", "Equipped" (the item in use), "Owned"
//                     or "Buy1" ... "Buy7" (the price; starts the store purchase; shown
//                     while a store is there); "ItemName", "ItemDescription" (the item at
//                     the centre), "WalletValue", "BackButton" (to the screen before);
//                     SuitsMenu also "Runner" (the player wearing the suit at the centre)
// GoToShopPopup       "BuyGunOffer" (as on GameOverMenu), "ShopButton" (to WeaponsMenu),
//                     "CloseButton" (closes it)
// StarterPackPopup    "Items" with "Item1" ... (shared part "StarterPackItem" each:
//                     "ItemImage", "ItemText"), "TimeText", "StarterPackBuyButton" with
//                     "Price", "StarterPackCloseButton"; closes once bought or run out
// DoubleGemsPopup     "Perks", "Offer" with "DoubleGemsBuyButton" and "Price" (not owned),
//                     "Owned" (owned), "DoubleGemsCloseButton"; closes once bought
// ChallengeFriendPopup "Picture", "ChallengerName", "ChallengerScore", "PlayButton" and
//                     "CloseButton" (both close it; the run it leads to follows)
// WinChallengePopup   "Picture", "ChallengerName", "ChallengerScore", "BestValue",
//                     "ContinueButton" and "CloseButton" (both close it)
// UpdateGamePopup     "UpdateButton" (opens store_url and closes), "LaterButton"
// RateUsPopup         "RateButton" (opens store_url, rated, closes), "LaterButton"
// FacebookLikeUsPopup "LikeButton" (opens social_page_url, opened, closes), "LaterButton"
// CrossPromoVideoPopup "CloseButton" (never offered; a notice that there is no video)
// StaticAdPopup       "StaticAd" (shows the static ad of the parameter "placement",
//                     "GameOver" by default; closes the popup when the ad closes or fails,
//                     at once when there is none), no button
// RewardedVideoRewardPopup "RewardText" ("You got N gems!", N the parameter "reward"),
//                     "OkButton" (closes it)
// CrossPromoImagePopup "CrossPromoImage" (the promotion picture from
//                     cross_promotion_host, once downloaded), "OpenButton" (opens the
//                     promotion's page and closes), "CloseButton"
// LevelsMenu          "Carousel" with the level cards in "Slot1" ... "Slot5" (each "Card"
//                     with "Number", "Distance", "Chosen", and the button "Level<N>" named
//                     after the level it shows while open, else "Locked"), "Map" (the
//                     racers' "FriendPointer0" ..., "PlayerPointer", "Road") scrolling with
//                     them, "PlayButton" (to GameGuiMenu at the chosen level), "BackButton"
//
// ButtonSpots() lists where every button rests once its screen has moved in.
class MenuTemplates {
public:
    // A button and the centre of its rectangle at rest, in canvas units of the 960 x 540
    // reference canvas from its bottom left (screen pixels are canvas units times the
    // canvas scale; on a 960 x 540 screen they are the same).
    struct ButtonSpot {
        Zelkor::UI::Menu menu;
        const char* name;
        Platform::Vector2 center;
    };

    // Registers every menu and shared-part template with `runtime`.
    static void Register(Platform::Runtime& runtime);
    // The menus registered.
    static std::vector<Zelkor::UI::Menu> Menus();
    // The shared parts registered (names in "Gui").
    static std::vector<std::string> SharedParts();

    // Every button of the screens, for players and tests that press them by position.
    static const std::vector<ButtonSpot>& ButtonSpots();

    // Menus that start the history afresh: the title, the main menu, the run and its end,
    // so the back key in a run reaches the engine's pause and never backs out of the run.
    static std::vector<Zelkor::UI::Menu> RootMenus();
    // Menus over which the game world stays shown.
    static std::vector<Zelkor::UI::Menu> ShowGameMenus();
    // Sets a menu manager's root menus and game menus to the two lists above (the scene's
    // values, set before the manager is first active).
    static void Configure(Zelkor::UI::UIManager& manager);
};

}  // namespace Content::Menus
