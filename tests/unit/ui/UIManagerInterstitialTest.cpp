#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"

using namespace UITest;

namespace {

constexpr Menu M = Menu::MainMenu;
constexpr Menu T = Menu::WeaponsMenu;
constexpr Menu P = Menu::RateUsPopup;
constexpr Menu Other = Menu::GoToShopPopup;

// The interstitial popups' side of the flow: a pending popup is set or cleared in the
// manager's fields.
class Interstitial : public MenuWorld {
protected:
    Interstitial() {
        ScreenSpec popup;
        popup.build = [this](Platform::GameObject& root) {
            root.AddComponent<ScriptRecorder>(log, "P");
        };
        Screen(P, popup);
        Screen(Other);
    }
    void SetPending(Menu popup, std::optional<MenuParameters> parameters) {
        manager->interstitialPopup = popup;
        manager->interstitialPopupParameters = std::move(parameters);
    }
    std::vector<Menu> History() const { return manager->menuBreadcrumbs; }

    Log log;
};

}  // namespace

TEST_F(Interstitial, APendingPopupComesBetweenTwoMenus) {
    Screen(M);
    Screen(T);
    manager->MoveMenuIn(M);
    Settle();
    SetPending(P, MenuParameters{{"text", "hello"}});

    manager->ToggleMenu(T);
    EXPECT_EQ(manager->currentMenu, Menu::InterstitialPopupMenu);
    EXPECT_EQ(manager->menuAfterInterstitial, T);
    EXPECT_EQ(manager->interstitialPopup, P);  // shown once the menu has moved out
    EXPECT_EQ(Loaded(T), nullptr);             // the target is not even loaded yet

    Settle();
    EXPECT_FALSE(Shown(M));
    EXPECT_EQ(manager->popups, (std::vector<Menu>{P}));
    EXPECT_TRUE(Shown(P));
    ASSERT_EQ(log, (Log{"P:init"}));
    EXPECT_EQ(Loaded(P)->GetComponent<ScriptRecorder>()->last, (MenuParameters{{"text", "hello"}}));
    EXPECT_EQ(manager->interstitialPopup, Menu::None);
    EXPECT_EQ(manager->interstitialPopupParameters, std::nullopt);
    EXPECT_EQ(manager->currentMenu, Menu::InterstitialPopupMenu);
    EXPECT_EQ(History(), (std::vector<Menu>{M}));
    EXPECT_EQ(Loaded(T), nullptr);
    EXPECT_TRUE(manager->IsInputEnabled());

    manager->HidePopup(P, false);
    Seconds(0.3);
    EXPECT_EQ(manager->currentMenu, Menu::InterstitialPopupMenu);  // the popup is still leaving
    Settle();
    EXPECT_FALSE(Shown(P));
    EXPECT_EQ(manager->currentMenu, T);
    EXPECT_TRUE(Shown(T));
    EXPECT_EQ(History(), (std::vector<Menu>{M, T}));
    EXPECT_EQ(events, (Log{"hidden:RateUsPopup", "after:RateUsPopup"}));
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(Interstitial, ThePendingPopupClosesTheOthersAndThenItselfLeadsOn) {
    Screen(M, Still());
    Screen(T, Still());
    manager->MoveMenuIn(M);
    manager->ShowPopup(Other, std::nullopt, false);
    Settle();
    SetPending(P, std::nullopt);

    // With nothing moving the popup is up at once.
    manager->ToggleMenu(T);
    EXPECT_EQ(manager->popups, (std::vector<Menu>{P}));
    EXPECT_EQ(Loaded(P)->GetComponent<ScriptRecorder>()->last, std::nullopt);
    Settle();
    EXPECT_FALSE(Shown(Other));
    EXPECT_TRUE(events.empty());  // closed silently

    // The back key dismisses it like any popup, and the target follows.
    PressBack();
    Settle();
    EXPECT_EQ(manager->currentMenu, T);
    EXPECT_EQ(History(), (std::vector<Menu>{M, T}));
}

TEST_F(Interstitial, APopupCancelledWhileTheMenuMovesOutLetsTheTargetFollowAtOnce) {
    Screen(M);
    Screen(T);
    manager->MoveMenuIn(M);
    Settle();
    SetPending(P, std::nullopt);
    manager->ToggleMenu(T);
    SetPending(Menu::None, std::nullopt);  // cancelled meanwhile
    Settle();
    EXPECT_TRUE(manager->popups.empty());
    EXPECT_EQ(Loaded(P), nullptr);
    EXPECT_EQ(manager->currentMenu, T);
    EXPECT_TRUE(Shown(T));
    EXPECT_EQ(History(), (std::vector<Menu>{M, T}));
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(Interstitial, APopupReplacedWhileTheMenuMovesOutIsTheOneShown) {
    Screen(M);
    Screen(T);
    manager->MoveMenuIn(M);
    Settle();
    SetPending(P, std::nullopt);
    manager->ToggleMenu(T);
    SetPending(Other, MenuParameters{{"a", "b"}});
    Settle();
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Other}));
}

TEST_F(Interstitial, APendingPopupWaitsWhileThereIsNoCurrentMenu) {
    Screen(T, Still());
    SetPending(P, std::nullopt);
    manager->ToggleMenu(T);
    EXPECT_EQ(manager->currentMenu, T);
    EXPECT_TRUE(manager->popups.empty());
    EXPECT_EQ(manager->interstitialPopup, P);

    // The next change of menus shows it.
    Screen(M, Still());
    manager->ToggleMenu(M);
    EXPECT_EQ(manager->popups, (std::vector<Menu>{P}));
    EXPECT_EQ(manager->menuAfterInterstitial, M);
}
