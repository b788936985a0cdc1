/*
 * Checks the menu templates against a table of expected objects and a set of layout rules. Each
 * row of the table pairs a menu and an object's name with a predicate, built by small factories
 * that look for a component and, where it matters, its fields. Tests of structure only load a
 * screen through the manager and leave it hidden, while tests of size, position and touch bring up
 * one menu at a time with ShowAlone and clear it with HideAgain, so that screens do not cover one
 * another. All of them rely on the 960 x 540 screen and the configured manager of the base
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "advertising/ui/CrossPromoButton.h"
#include "advertising/ui/CrossPromoImage.h"
#include "advertising/ui/ExitWithAdButton.h"
#include "advertising/ui/RewardText.h"
#include "advertising/ui/StaticAdPopup.h"
#include "audio/ui/ClickSound.h"
#include "audio/ui/MusicButton.h"
#include "audio/ui/SoundButton.h"
#include "content/menus/DismissibleGroup.h"
#include "content/menus/MenuTemplates.h"
#include "economy/ui/CoinsCounter.h"
#include "economy/ui/DoubleCoinsUI.h"
#include "economy/ui/IAPButton.h"
#include "economy/ui/IAPPriceStaticText.h"
#include "economy/ui/StarterPackButton.h"
#include "economy/ui/StarterPackTimerText.h"
#include "economy/ui/HasOffersUI.h"
#include "economy/ui/RestoreTransactionsButton.h"
#include "economy/ui/NewItemUI.h"
#include "economy/ui/XGamesUI.h"
#include "economy/ui/DailyRewardConditionalMenuButton.h"
#include "economy/ui/GrantDailyRewardButton.h"
#include "economy/ui/FreeCoinsTimerText.h"
#include "economy/ui/FreeCoinsUI.h"
#include "economy/ui/GiftMenu.h"
#include "economy/ui/GameCoinsCounter.h"
#include "economy/ui/GameHighscore.h"
#include "economy/ui/GameOverScoreText.h"
#include "economy/ui/GameScoreCounter.h"
#include "economy/ui/HighScoreText.h"
#include "economy/ui/HighscoreUI.h"
#include "economy/ui/MaxCoinsInGame.h"
#include "economy/ui/MaxGameTime.h"
#include "economy/ui/TotalCoinsEarned.h"
#include "economy/ui/TotalGamesPlayed.h"
#include "gameplay/ui/GameInputCapture.h"
#include "gameplay/ui/GameRestarter.h"
#include "gameplay/ui/GameStarter.h"
#include "gameplay/ui/PauseButton.h"
#include "gameplay/ui/product/GameOverInputCapture.h"
#include "gameplay/ui/product/LevelsConditionalMenuButton.h"
#include "gameplay/ui/product/LevelsList.h"
#include "gameplay/ui/product/SaveMeButton.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/NamedControls.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/render/Animator.h"
#include "platform/scene/Template.h"
#include "social/ui/FriendPointer.h"
#include "social/ui/LeaderboardList.h"
#include "ui/DismissPopupButton.h"
#include "ui/ExitButton.h"
#include "ui/MenuButton.h"
#include "ui/PopupDismisser.h"
#include "ui/PopupInputCapture.h"
#include "ui/UIPlaceholder.h"
#include "ui/UIMovable.h"
#include "ui/VersionText.h"
#include "ui/ZelkorMenu.h"
#include "ui/ZelkorText.h"
#include "utils/ComponentUtils.h"
#include "utils/EnumNames.h"

namespace MenuScreenTests {

// Holds the predicates, the table's row type and the helpers that show and hide a single screen.
// The factories return std::function so that checks of different kinds fit into one table.
class MenuTemplates : public MenuScreensWorld {
protected:
    // The starter-pack offer is open, so its way in is on the main menu.
    MenuTemplates() { state->StarterPackTimeout = 4e9; }
    // A store buy button for the product `suffix`.
    static std::function<bool(const GameObject&)> Buys(const char* suffix) {
        // The capture copies the pointer and not the characters, so the suffix has to outlive the
        // predicate; the table passes string literals.
        return [=](const GameObject& o) {
            const auto* buy = o.GetComponent<Zelkor::InAppPurchase::UI::IAPButton>();
            return o.GetComponent<Platform::Button>() != nullptr && buy != nullptr &&
                   buy->comZelkorGame == suffix;
        };
    }
    static std::function<bool(const GameObject&)> Prices(const char* suffix) {
        return [=](const GameObject& o) {
            // No button is asked for here, because a price is a text. Its product has to be the
            // one of the buy button beside it, or the popup would show the price of something
            // else.
            const auto* price = o.GetComponent<Zelkor::InAppPurchase::UI::IAPPriceStaticText>();
            return price != nullptr && price->comZelkorGame == suffix;
        };
    }
    static std::function<bool(const GameObject&)> DoubleGemsGroup(bool owned) {
        return [=](const GameObject& o) {
            // The flag tells the two groups apart: true for the one meant for owners of the double
            // coins, false for the one meant for everybody else.
            const auto* group = o.GetComponent<Product::UI::DoubleCoinsUI>();
            return group != nullptr && group->showIfHasDoubleCoins == owned;
        };
    }

    using Templates = Content::Menus::MenuTemplates;
    using Action = Zelkor::UI::UIManager::MenuAction;

    // What a documented object of a screen must carry.
    struct Expectation {
        // The screen that is loaded and searched.
        Menu menu;
        // Looked up depth-first in that screen, so if two objects share the name, the first one is
        // the one checked.
        const char* name;
        // Called only with an object that was found, so a predicate need not deal with a missing
        // one.
        std::function<bool(const GameObject&)> check;
    };

    template <class T>
    static std::function<bool(const GameObject&)> Has() {
        // Presence alone is tested; a row that depends on a component's settings needs a predicate
        // of its own.
        return [](const GameObject& o) { return o.GetComponent<T>() != nullptr; };
    }
    // A button whose click drives the menu manager with `action` to `menu`.
    static std::function<bool(const GameObject&)> Goes(Action action, Menu menu = Menu::None) {
        // Action and target must both match. Goes(Action::Back) therefore also demands that the
        // button names no menu, since the target defaults to None.
        return [=](const GameObject& o) {
            const auto* button = o.GetComponent<Zelkor::UI::MenuButton>();
            return o.GetComponent<Platform::Button>() != nullptr && button != nullptr &&
                   button->action == action && button->menu == menu;
        };
    }
    // A pause button between the pause menu and the in-run menu.
    static bool Pauses(const GameObject& o) {
        // One component serves both directions, which is why the in-run PauseButton and the pause
        // menu's ResumeButton are held to the same check.
        const auto* pause = o.GetComponent<Zelkor::Gameplay::UI::PauseButton>();
        return o.GetComponent<Platform::Button>() != nullptr && pause != nullptr &&
               pause->pauseMenu == Menu::PauseMenu && pause->gameMenu == Menu::GameGuiMenu;
    }
    template <class T>
    static std::function<bool(const GameObject&)> Button() {
        // Both components must sit on the same object; a T on a child of the button, or on its
        // parent, does not pass.
        return [](const GameObject& o) {
            return o.GetComponent<Platform::Button>() != nullptr && o.GetComponent<T>() != nullptr;
        };
    }

    static std::vector<Expectation> Expectations();

    // Every object under `root` (itself included) carrying a T, active ones only.
    template <class T>
    static std::vector<T*> All(GameObject& root) {
        // The screen has to be shown before this is called: on a hidden one the list comes back
        // empty, and a loop over it would pass without checking anything.
        std::vector<T*> found;
        root.GetComponentsInChildren(found);
        return found;
    }

    // Brings `menu` in alone (a popup as a popup) and lets it settle.
    void ShowAlone(Menu menu) {
        // A popup is known by its name alone: ExitPopup goes through ShowPopup, MainMenu through
        // MoveMenuIn. A popup whose enum name lacks the word "Popup" would be brought in as a
        // menu.
        const bool popup = Zelkor::Utils::EnumText(menu).find("Popup") != std::string::npos;
        if (popup) {
            manager->ShowPopup(menu, std::nullopt, false);
        } else {
            manager->MoveMenuIn(menu);
        }
        // Positions are compared afterwards, so the transition has to be over first.
        Settle();
    }
    void HideAgain(Menu menu) {
        // Popups and menus are both put away, so the caller need not say which kind it had shown.
        manager->HideAllPopups();
        manager->HideMenu(menu, true);
        // Shared parts such as the backdrop hang directly under the canvas and not under a screen,
        // so hiding the menu does not cover them. Those not loaded yet come back null and are
        // passed over.
        for (const std::string& part : Templates::SharedParts()) {
            if (GameObject* object = Part(part)) object->SetActive(false);
        }
        // One frame lets the changes take hold before the next screen is shown.
        Frames(1);
    }
};

// Rows are independent and may stand in any order. An object can have several, and must then
// satisfy all of them: ExitYesButton needs both the ExitButton and the ExitWithAdButton.
std::vector<MenuTemplates::Expectation> MenuTemplates::Expectations() {
    using namespace Product::UI;
    using Zelkor::Gameplay::UI::GameInputCapture;
    return {
        {Menu::StartScreenMenu, "StartButton", Goes(Action::Toggle, Menu::MainMenu)},
        {Menu::StartScreenMenu, "Version", Has<Zelkor::UI::VersionText>()},
        {Menu::MainMenu, "PlayButton",
         [](const GameObject& o) {
             // Two components share this button: one leads into the run, the other names the
             // levels screen as the menu to go to on its condition. Losing either would still
             // leave a button that reacts, so both are checked.
             const auto* levels = o.GetComponent<Product::UI::LevelsConditionalMenuButton>();
             return Goes(Action::Toggle, Menu::GameGuiMenu)(o) && levels != nullptr &&
                    levels->conditionalMenu == Menu::LevelsMenu;
         }},
        {Menu::MainMenu, "SettingsButton", Goes(Action::Toggle, Menu::SettingsMenu)},
        {Menu::MainMenu, "StatisticsButton", Goes(Action::Toggle, Menu::StatisticsMenu)},
        {Menu::MainMenu, "CreditsButton", Goes(Action::Toggle, Menu::CreditsMenu)},
        {Menu::MainMenu, "WalletValue", Has<CoinsCounter>()},
        {Menu::MainMenu, "BestValue", Has<HighScoreText>()},
        {Menu::MainMenu, "GameRestarter", Has<Zelkor::Gameplay::UI::GameRestarter>()},
        {Menu::MainMenu, "GiftButton",
         [](const GameObject& o) {
             // The button carries the group's flag itself, set for the time when free coins are
             // there.
             return Goes(Action::Toggle, Menu::GiftMenu)(o) &&
                    o.GetComponent<FreeCoinsUI>()->showIfHasFreeCoins;
         }},
        {Menu::MainMenu, "GiftWait",
         [](const GameObject& o) {
             // The opposite flag to that of GiftButton, so the two stand for the two states of the
             // gift.
             const auto* group = o.GetComponent<FreeCoinsUI>();
             return group != nullptr && !group->showIfHasFreeCoins;
         }},
        {Menu::MainMenu, "GiftTimer", Has<FreeCoinsTimerText>()},
        {Menu::MainMenu, "NewItemButton",
         [](const GameObject& o) {
             // Both predicates are applied to the same object, so the menu action and the item
             // component have to sit together on it.
             return Goes(Action::Toggle, Menu::GameGuiMenu)(o) && Has<NewItemUI>()(o);
         }},
        {Menu::MainMenu, "DoubleGems", Has<DoubleCoinsUI>()},
        {Menu::GameOverMenu, "OffersWaiting", Has<HasOffersUI>()},
        {Menu::GameOverMenu, "Milestone",
         [](const GameObject& o) {
             // The interval is checked along with the component, so a template that changes it
             // from 5 needs a change here as well.
             const auto* group = o.GetComponent<XGamesUI>();
             return group != nullptr && group->showEveryXGames && group->x == 5;
         }},
        {Menu::GameOverMenu, "GamesValue", Has<TotalGamesPlayed>()},
        {Menu::GiftMenu, "GiftMenu", Has<GiftMenu>()},
        {Menu::GiftMenu, "GetGiftButton", Has<Platform::Button>()},
        {Menu::GiftMenu, "Amount", Has<Platform::Text>()},
        {Menu::GiftMenu, "NextGiftTimer", Has<FreeCoinsTimerText>()},
        {Menu::GiftMenu, "WaitTimer", Has<FreeCoinsTimerText>()},
        {Menu::GiftMenu, "BackButton", Goes(Action::Back)},
        {Menu::GameGuiMenu, "InputArea",
         [](const GameObject& o) {
             // The surface has to stand directly in an InputGroup that has a CanvasGroup. Reading
             // the parent needs no null check: a loaded screen hangs under the canvas, so an
             // object found in it has a parent.
             return o.GetComponent<GameInputCapture>() != nullptr &&
                    o.parent()->GetComponent<Platform::CanvasGroup>() != nullptr &&
                    o.parent()->name() == "InputGroup";
         }},
        {Menu::GameGuiMenu, "ScoreCounter", Has<GameScoreCounter>()},
        {Menu::GameGuiMenu, "BestScore", Has<GameHighscore>()},
        {Menu::GameGuiMenu, "BestValue", Has<HighScoreText>()},
        {Menu::GameGuiMenu, "GemsCounter", Has<GameCoinsCounter>()},
        {Menu::GameGuiMenu, "PauseButton", &Pauses},
        {Menu::GameGuiMenu, "GameStarter", Has<Zelkor::Gameplay::UI::GameStarter>()},
        {Menu::PauseMenu, "ResumeButton", &Pauses},
        {Menu::PauseMenu, "HomeButton", Goes(Action::Toggle, Menu::MainMenu)},
        {Menu::PauseMenu, "MusicButton", Button<Zelkor::Audio::UI::MusicButton>()},
        {Menu::PauseMenu, "SoundButton", Button<Zelkor::Audio::UI::SoundButton>()},
        {Menu::PauseMenu, "ScoreValue", Has<GameOverScoreText>()},
        {Menu::GameOverMenu, "TapCatcher", Has<GameOverInputCapture>()},
        {Menu::GameOverMenu, "ScoreValue", Has<GameOverScoreText>()},
        {Menu::GameOverMenu, "NewBest", Has<HighscoreUI>()},
        {Menu::GameOverMenu, "BestScore", Has<GameHighscore>()},
        {Menu::GameOverMenu, "GemsValue", Has<GameCoinsCounter>()},
        {Menu::GameOverMenu, "WalletValue", Has<CoinsCounter>()},
        {Menu::GameOverMenu, "PlayAgainButton", Goes(Action::Toggle, Menu::GameGuiMenu)},
        {Menu::GameOverMenu, "HomeButton", Goes(Action::Toggle, Menu::MainMenu)},
        {Menu::GameOverMenu, "LevelsButton", Goes(Action::Toggle, Menu::LevelsMenu)},
        {Menu::LevelsMenu, "PlayButton", Goes(Action::Toggle, Menu::GameGuiMenu)},
        {Menu::LevelsMenu, "BackButton", Goes(Action::Back)},
        {Menu::LevelsMenu, "Levels", Has<Product::UI::LevelsList>()},
        {Menu::LevelsMenu, "Map", Has<Product::UI::LeaderboardList>()},
        {Menu::LevelsMenu, "PlayerPointer", Has<Product::UI::FriendPointer>()},
        {Menu::SettingsMenu, "MusicButton", Button<Zelkor::Audio::UI::MusicButton>()},
        {Menu::SettingsMenu, "SoundButton", Button<Zelkor::Audio::UI::SoundButton>()},
        {Menu::SettingsMenu, "RestoreTransactionsButton",
         Button<Zelkor::InAppPurchase::UI::RestoreTransactionsButton>()},
        {Menu::SettingsMenu, "Version", Has<Zelkor::UI::VersionText>()},
        {Menu::SettingsMenu, "BackButton", Goes(Action::Back)},
        {Menu::StatisticsMenu, "BestScoreValue", Has<HighScoreText>()},
        {Menu::StatisticsMenu, "GamesValue", Has<TotalGamesPlayed>()},
        {Menu::StatisticsMenu, "LongestRunValue", Has<MaxGameTime>()},
        {Menu::StatisticsMenu, "MostGemsValue", Has<MaxCoinsInGame>()},
        {Menu::StatisticsMenu, "TotalGemsValue", Has<TotalCoinsEarned>()},
        {Menu::StatisticsMenu, "BackButton", Goes(Action::Back)},
        {Menu::CreditsMenu, "Lines", Has<Platform::RectTransform>()},
        {Menu::CreditsMenu, "BackButton", Goes(Action::Back)},
        {Menu::ExitPopup, "Dimmer", Has<Zelkor::UI::PopupInputCapture>()},
        {Menu::ExitPopup, "ExitNoButton", Button<Zelkor::UI::DismissPopupButton>()},
        {Menu::ExitPopup, "ExitYesButton", Button<Zelkor::UI::ExitButton>()},
        {Menu::InformationPopup, "Dimmer", Has<Zelkor::UI::PopupInputCapture>()},
        {Menu::InformationPopup, "InfoText", Has<Zelkor::UI::ZelkorText>()},
        {Menu::InformationPopup, "OkGroup", Has<Content::Menus::DismissibleGroup>()},
        {Menu::InformationPopup, "OkButton", Button<Zelkor::UI::DismissPopupButton>()},
        {Menu::SaveMePopup, "SaveMeButton", Button<SaveMeButton>()},
        {Menu::SaveMePopup, "SaveMePrice", Has<Platform::Text>()},
        {Menu::SaveMePopup, "WalletValue", Has<Product::UI::CoinsCounter>()},
        {Menu::SaveMePopup, "CountdownEffect", Has<Platform::Animator>()},
        {Menu::SaveMePopup, "NoThanksButton", Button<Zelkor::UI::DismissPopupButton>()},
        {Menu::MainMenu, "DailyRewardConditionalMenuButton",
         [](const GameObject& o) {
             // Only the component and its target are checked, not a Platform::Button, since this
             // row does not ask for a control that can be tapped.
             const auto* button =
                 o.GetComponent<Zelkor::Engagement::UI::DailyRewardConditionalMenuButton>();
             return button != nullptr && button->conditionalMenu == Menu::DailyRewardMenu;
         }},
        {Menu::DailyRewardMenu, "GrantDailyRewardButton",
         [](const GameObject& o) {
             // The same tap has to grant the reward and lead back to the main menu, so both
             // components are required on the one button.
             return Button<Zelkor::Engagement::UI::GrantDailyRewardButton>()(o) &&
                    Goes(Action::Toggle, Menu::MainMenu)(o);
         }},
        {Menu::DailyRewardMenu, "Slot7", Has<Zelkor::UI::UIPlaceholder>()},
        {Menu::MainMenu, "StarterPackButton",
         [](const GameObject& o) {
             // The action must be Popup and not Toggle: the offer opens over the main menu and
             // does not replace it.
             return Goes(Action::Popup, Menu::StarterPackPopup)(o) &&
                    Has<StarterPackButton>()(o);
         }},
        {Menu::MainMenu, "TimeText", Has<StarterPackTimerText>()},
        {Menu::MainMenu, "DoubleGemsButton",
         [](const GameObject& o) {
             // The way in belongs to the group for players who do not own the doubling yet, like
             // the Offer group inside the popup; the Owned group there has the opposite flag.
             return Goes(Action::Popup, Menu::DoubleGemsPopup)(o) && DoubleGemsGroup(false)(o);
         }},
        {Menu::StarterPackPopup, "Dimmer", Has<Zelkor::UI::PopupInputCapture>()},
        {Menu::StarterPackPopup, "TimeText", Has<StarterPackTimerText>()},
        {Menu::StarterPackPopup, "StarterPackBuyButton", Buys("starterpack")},
        {Menu::StarterPackPopup, "Price", Prices("starterpack")},
        {Menu::StarterPackPopup, "StarterPackCloseButton",
         Button<Zelkor::UI::DismissPopupButton>()},
        {Menu::DoubleGemsPopup, "Dimmer", Has<Zelkor::UI::PopupInputCapture>()},
        {Menu::DoubleGemsPopup, "DoubleGemsBuyButton", Buys("doublecoins")},
        {Menu::DoubleGemsPopup, "Price", Prices("doublecoins")},
        {Menu::DoubleGemsPopup, "Offer", DoubleGemsGroup(false)},
        {Menu::DoubleGemsPopup, "Owned", DoubleGemsGroup(true)},
        {Menu::DoubleGemsPopup, "DoubleGemsCloseButton", Button<Zelkor::UI::DismissPopupButton>()},
        {Menu::ExitPopup, "ExitYesButton", Button<Zelkor::Advertising::UI::ExitWithAdButton>()},
        {Menu::StaticAdPopup, "StaticAd", Has<Zelkor::Advertising::UI::StaticAdPopup>()},
        {Menu::RewardedVideoRewardPopup, "RewardText", Has<Zelkor::Advertising::UI::RewardText>()},
        {Menu::RewardedVideoRewardPopup, "OkButton", Button<Zelkor::UI::DismissPopupButton>()},
        {Menu::CrossPromoImagePopup, "CrossPromoImage",
         Has<Zelkor::Advertising::UI::CrossPromoImage>()},
        {Menu::CrossPromoImagePopup, "OpenButton",
         Button<Zelkor::Advertising::UI::CrossPromoButton>()},
        {Menu::CrossPromoImagePopup, "CloseButton", Button<Zelkor::UI::DismissPopupButton>()},
    };
}

// The static-ad popup closes as soon as it is drawn when there is no ad to show (none
// without the ads manager): nothing of it stays on screen.
bool ClosesAtOnceWithoutAnAd(Zelkor::UI::Menu menu) {
    using Zelkor::UI::Menu;
    // The tests that measure a whole screen skip a menu named here. Another popup that closes by
    // itself would have to be added, or their assertion that the screen is active would fail.
    return menu == Menu::StaticAdPopup;
}

}  // namespace MenuScreenTests

using MenuScreenTests::MenuTemplates;

TEST_F(MenuTemplates, EveryScreenAndSharedPartIsRegisteredUnderItsResourcePath) {
    // Each menu listed below must be among these, but these may hold more: a new template does not
    // break this test.
    const std::vector<Menu> menus = Templates::Menus();
    for (Menu menu :
         {Menu::StartScreenMenu, Menu::MainMenu, Menu::GameGuiMenu, Menu::PauseMenu,
          Menu::GameOverMenu, Menu::SettingsMenu, Menu::StatisticsMenu, Menu::CreditsMenu,
          Menu::ExitPopup, Menu::InformationPopup, Menu::SaveMePopup, Menu::DailyRewardMenu,
          Menu::GiftMenu}) {
        // The enum's text serves as the menu's name, as the end of its resource path and as the
        // name of the loaded object: MainMenu gives "Menus/MainMenu". Renaming a value of the enum
        // therefore means renaming its template.
        const std::string name = Zelkor::Utils::EnumText(menu);
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(menus.begin(), menus.end(), menu), menus.end());
        EXPECT_NE(Platform::Template::Find("Menus/" + name), nullptr);
        // Loaded through the menu manager, under the canvas, named after the menu.
        Zelkor::UI::ZelkorMenu* screen = manager->GetMenu(menu, true);
        // Asserted, because the lines below go through the pointer.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->gameObject().name(), name);
        EXPECT_EQ(screen->gameObject().parent(), canvasObject);
        // Loading must not show the screen; that is left to the calls that move it in.
        EXPECT_FALSE(screen->gameObject().activeSelf());
    }
    for (const std::string& part : Templates::SharedParts()) {
        SCOPED_TRACE(part);
        // Shared parts have a path prefix of their own, "Gui/" where the menus have "Menus/".
        EXPECT_NE(Platform::Template::Find("Gui/" + part), nullptr);
    }
    // Unlike the menus, this list is compared as a whole, order included, so adding, removing or
    // moving a shared part has to be repeated here.
    EXPECT_EQ(Templates::SharedParts(),
              (std::vector<std::string>{"MenuBackdrop", "TutorialOverlay", "DailyRewardSlot",
                                        "StarterPackItem", "MainMenuRewardedVideo"}));
}

TEST_F(MenuTemplates, EveryScreenHoldsTheObjectsItsDocumentationNames) {
    for (const Expectation& e : Expectations()) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(e.menu) + "/" + e.name);
        // Loads the screen if it is not there yet. Showing it is not needed, because Find also
        // goes through inactive objects.
        ASSERT_NE(manager->GetMenu(e.menu, true), nullptr);
        const GameObject* object = Find(e.menu, e.name);
        // The predicate takes a reference, so a missing object has to stop the test here.
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(e.check(*object));
    }
}

TEST_F(MenuTemplates, EveryButtonIsLargeEnoughAndEveryTextReadableOnTheReferenceCanvas) {
    for (Menu menu : Templates::Menus()) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(menu));
        if (MenuScreenTests::ClosesAtOnceWithoutAnAd(menu)) continue;
        // Each screen is measured by itself and at rest; in the middle of a transition its buttons
        // could still be outside the canvas.
        ShowAlone(menu);
        GameObject* screen = Screen(menu);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->activeInHierarchy());
        // Brings the layout up to date, so that the rectangles read below are those of the screen
        // as it now stands.
        Platform::Canvas::ForceUpdateCanvases();
        const std::vector<Platform::Button*> buttons = All<Platform::Button>(*screen);
        for (Platform::Button* button : buttons) {
            SCOPED_TRACE(button->gameObject().name());
            const Platform::Rect rect =
                Platform::RectTransform::Of(button->gameObject()).GetWorldRect();
            // 64 is the least size in both directions, so a wide but flat button fails as surely
            // as a narrow one.
            EXPECT_GE(rect.height, 64);
            EXPECT_GE(rect.width, 64);
            EXPECT_GE(rect.x, 0);
            EXPECT_GE(rect.y, 0);
            // With the least width of 64, this puts a button's left edge at 896 or less; the whole
            // button has to be on the canvas, not just its centre.
            EXPECT_LE(rect.x + rect.width, 960);
            EXPECT_LE(rect.y + rect.height, 540);
            // Every button clicks audibly.
            EXPECT_NE(button->GetComponent<Zelkor::Audio::UI::ClickSound>(), nullptr);
        }
        // Only active texts are gathered, so one that belongs to a hidden group is not measured.
        for (Platform::Text* text : All<Platform::Text>(*screen)) {
            SCOPED_TRACE(text->gameObject().name() + ": " + text->text());
            EXPECT_GE(text->fontSize(), 18);
            // A text at half opacity or less counts as unreadable, whatever its size.
            EXPECT_GT(text->color().a, 0.5f);
            // The rectangle is that of the text's box, not of the letters drawn in it.
            const Platform::Rect rect =
                Platform::RectTransform::Of(text->gameObject()).GetWorldRect();
            EXPECT_GE(rect.x, 0);
            EXPECT_LE(rect.x + rect.width, 960);
            EXPECT_GE(rect.y, 0);
            EXPECT_LE(rect.y + rect.height, 540);
        }
        // Without this the screen would still be there, covering or shifting the next one.
        HideAgain(menu);
    }
}

TEST_F(MenuTemplates, TheDocumentedButtonSpotsAreWhereTheButtonsRest) {
    for (const Templates::ButtonSpot& spot : Templates::ButtonSpots()) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(spot.menu) + "/" + spot.name);
        ShowAlone(spot.menu);
        // If the name is missing, Get records a failure and gives the canvas object, which the
        // rest of the loop then measures harmlessly instead of following a null pointer.
        const GameObject& button = Get(spot.menu, spot.name);
        EXPECT_NE(button.GetComponent<Platform::Button>(), nullptr);
        const Vector2 center = CenterOf(button);
        // One pixel of tolerance leaves room for rounding in the layout, but not for a button that
        // has moved.
        EXPECT_NEAR(center.x, spot.center.x, 1);
        EXPECT_NEAR(center.y, spot.center.y, 1);
        // The spot is the button's own: a press there reaches it.
        const Platform::RaycastResult hit = Platform::EventSystem::Of(runtime).Raycast(center);
        // Asserted before the hit object is read, since a ray that meets nothing has none.
        ASSERT_TRUE(hit.isValid());
        // The ray may end on something lying on the button, such as a label, so a child of the
        // button is as good as the button itself.
        EXPECT_TRUE(hit.gameObject == &button || hit.gameObject->IsChildOf(button));
        HideAgain(spot.menu);
    }
}

// Scripts and the autoplay player press controls by name: every control a screen shows
// carries a name of its own on that screen, a single word, and a press by that name lands
// on it.
TEST_F(MenuTemplates, EveryControlOnEveryScreenIsPressableByItsOwnName) {
    for (Menu menu : Templates::Menus()) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(menu));
        if (MenuScreenTests::ClosesAtOnceWithoutAnAd(menu)) continue;
        ShowAlone(menu);
        GameObject* screen = Screen(menu);
        ASSERT_NE(screen, nullptr);
        // Gathered first and checked afterwards, because whether a name is unique can only be told
        // from the complete list.
        std::vector<const GameObject*> controls;
        // The lambda calls itself, so it needs a named type to capture; with auto it could not
        // refer to itself here.
        std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            // Leaving at an inactive object skips the whole branch below it, since nothing in it
            // is shown either.
            if (!o.activeInHierarchy()) return;
            if (Platform::NamedControls::IsControl(o)) controls.push_back(&o);
            for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i));
        };
        walk(*screen);
        // Keeps the loop below from passing on a screen where the walk found nothing.
        EXPECT_FALSE(controls.empty());
        for (const GameObject* control : controls) {
            const std::string& name = control->name();
            SCOPED_TRACE(name);
            EXPECT_FALSE(name.empty());
            // A space, a tab or a colon would keep the name from being a single word.
            EXPECT_EQ(name.find_first_of(" \t:"), std::string::npos);
            // The control counts itself, so 1 means that no other shown control on this screen has
            // its name.
            EXPECT_EQ(std::count_if(controls.begin(), controls.end(),
                                    [&](const GameObject* o) { return o->name() == name; }),
                      1);
            // A control without a button has only its name checked; the position test below is for
            // buttons.
            if (control->GetComponent<Platform::Button>() == nullptr) continue;
            const std::vector<Vector2> found = Platform::NamedControls::Pressable(runtime, name);
            // Exactly one place has to answer to the name: none would mean that something covers
            // the button, and two would leave it open which one a press reaches.
            ASSERT_EQ(found.size(), 1u);
            const Vector2 center = CenterOf(*control);
            // Half a pixel, since both points are meant to be the centre of the same rectangle.
            EXPECT_NEAR(found[0].x, center.x, 0.5f);
            EXPECT_NEAR(found[0].y, center.y, 0.5f);
        }
        HideAgain(menu);
    }
}

TEST_F(MenuTemplates, TheManagerIsConfiguredWithTheRunAndHomeScreensAsRootMenus) {
    // This shows that Configure passed the lists on unchanged, but says nothing about what is in
    // them.
    EXPECT_EQ(manager->rootMenus, Templates::RootMenus());
    EXPECT_EQ(manager->showGameMenus, Templates::ShowGameMenus());
    // Comparing with the templates' own list would also pass if a menu had been dropped from it,
    // so the home, in-run and game-over screens are looked for by name.
    for (Menu menu : {Menu::MainMenu, Menu::GameGuiMenu, Menu::GameOverMenu}) {
        EXPECT_NE(std::find(manager->rootMenus.begin(), manager->rootMenus.end(), menu),
                  manager->rootMenus.end());
    }
}

TEST_F(MenuTemplates, TheTutorialHintsSitOverTheHalvesTheyExplainAndLetTouchesThrough) {
    // Loaded straight from the shared parts, without a run, so its layout has not been through a
    // frame.
    GameObject* overlay = manager->GetPrefab("Gui", "TutorialOverlay", true);
    ASSERT_NE(overlay, nullptr);
    struct Case {
        // The name of the hint's object under the overlay.
        const char* hint;
        // The words its Text child must show; they happen to equal the object's name in both
        // cases.
        const char* text;
        // Whether the hint explains the left half of the screen or the right one.
        bool left;
    };
    for (const Case& c : {Case{"Jump", "Jump", true}, Case{"Shoot", "Shoot", false}}) {
        SCOPED_TRACE(c.hint);
        GameObject* hint = Zelkor::Utils::ComponentUtils::FindChild(*overlay, c.hint);
        ASSERT_NE(hint, nullptr);
        GameObject* text = hint->FindChild("Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetComponent<Platform::Text>()->text(), c.text);
        auto& rect = Platform::RectTransform::Of(*hint);
        // Without a frame behind it the rectangle has to be worked out here before it is read.
        rect.UpdateLayout();
        const Platform::Rect area = rect.GetWorldRect();
        if (c.left) {
            // 480 is the middle of the 960 pixels: a left hint must end there at the latest, and a
            // right hint may begin there at the earliest. A hint reaching across would seem to
            // explain both halves.
            EXPECT_LE(area.x + area.width, 480);
        } else {
            EXPECT_GE(area.x, 480);
        }
        // The outer edges are checked for both hints, as the test above only bounds the inner one.
        EXPECT_GE(area.x, 0);
        EXPECT_LE(area.x + area.width, 960);
    }
    // Nothing on the overlay takes a pointer from the touch surface under it.
    std::vector<Platform::Graphic*> graphics;
    // The second argument takes in inactive objects too. The hints are hidden during the
    // introduction, so a search of active ones alone could miss just those graphics that appear
    // later.
    overlay->GetComponentsInChildren(graphics, true);
    // An empty list would let the loop below pass without looking at anything.
    EXPECT_FALSE(graphics.empty());
    for (const Platform::Graphic* graphic : graphics) {
        EXPECT_FALSE(graphic->raycastTarget()) << graphic->gameObject().name();
    }
}
