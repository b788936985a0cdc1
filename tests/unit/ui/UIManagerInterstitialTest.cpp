/*
 * Checks how a pending popup is slipped in between two menus. Toggling away from a current menu
 * parks the target in `menuAfterInterstitial` and makes a pseudo-menu current. Once the old menu
 * has moved out, the pending popup is shown, and closing it brings in the target. The tests set
 * the pending fields directly, also changing them halfway, and follow the current menu, the
 * popups, the history and the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"

namespace UITest {

// The interstitial popups' side of the flow: a pending popup is set or cleared in the
// manager's fields.
class MenuInterstitial : public MenuWorld {
protected:
    static constexpr Menu M = Menu::MainMenu;
    static constexpr Menu T = Menu::WeaponsMenu;
    static constexpr Menu P = Menu::RateUsPopup;
    static constexpr Menu Other = Menu::GoToShopPopup;

    MenuInterstitial() {
        ScreenContent popup;
        popup.build = [this](Platform::GameObject& root) {
            root.AddComponent<ScriptRecorder>(log, "P");
        };
        Screen(P, popup);
        Screen(Other);
    }
    // Menu::None as the popup means that nothing is pending. The manager looks at these fields
    // when a menu is toggled and again when the old menu has left, so the moment of the call
    // matters.
    void SetPending(Menu popup, std::optional<MenuParameters> parameters) {
        manager->interstitialPopup = popup;
        manager->interstitialPopupParameters = std::move(parameters);
    }
    std::vector<Menu> History() const { return manager->menuBreadcrumbs; }

    CallLog log;
};

}  // namespace UITest

using UITest::MenuInterstitial;

TEST_F(MenuInterstitial, APendingPopupComesBetweenTwoMenus) {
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
    ASSERT_EQ(log, (CallLog{"P:init"}));
    EXPECT_EQ(Loaded(P)->GetComponent<ScriptRecorder>()->last, (MenuParameters{{"text", "hello"}}));
    // Showing the popup uses it up: both fields are cleared, so the next change of menus does not
    // show it again.
    EXPECT_EQ(manager->interstitialPopup, Menu::None);
    EXPECT_EQ(manager->interstitialPopupParameters, std::nullopt);
    EXPECT_EQ(manager->currentMenu, Menu::InterstitialPopupMenu);
    // Neither the pseudo-menu nor the waiting target is in the history; T is added only when it
    // moves in.
    EXPECT_EQ(History(), (std::vector<Menu>{M}));
    EXPECT_EQ(Loaded(T), nullptr);
    EXPECT_TRUE(manager->IsInputEnabled());

    // The target waits for the popup's own move-out, not just for this call, so the pseudo-menu is
    // still current 0.3 s later.
    manager->HidePopup(P, false);
    Seconds(0.3);
    EXPECT_EQ(manager->currentMenu, Menu::InterstitialPopupMenu);  // the popup is still leaving
    Settle();
    EXPECT_FALSE(Shown(P));
    EXPECT_EQ(manager->currentMenu, T);
    EXPECT_TRUE(Shown(T));
    EXPECT_EQ(History(), (std::vector<Menu>{M, T}));
    EXPECT_EQ(events, (CallLog{"hidden:RateUsPopup", "after:RateUsPopup"}));
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(MenuInterstitial, ThePendingPopupClosesTheOthersAndThenItselfLeadsOn) {
    Screen(M, Still());
    Screen(T, Still());
    manager->MoveMenuIn(M);
    manager->ShowPopup(Other, std::nullopt, false);
    Settle();
    SetPending(P, std::nullopt);

    // With nothing moving the popup is up at once.
    manager->ToggleMenu(T);
    EXPECT_EQ(manager->popups, (std::vector<Menu>{P}));
    // Missing parameters arrive as missing, not as an empty map.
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

TEST_F(MenuInterstitial, APopupCancelledWhileTheMenuMovesOutLetsTheTargetFollowAtOnce) {
    Screen(M);
    Screen(T);
    manager->MoveMenuIn(M);
    Settle();
    SetPending(P, std::nullopt);
    manager->ToggleMenu(T);
    // The toggle has already made the pseudo-menu current, so the manager has to find out at the
    // end of the move-out that nothing is pending and go on to T by itself. Otherwise it would
    // stay on a menu that has no screen.
    SetPending(Menu::None, std::nullopt);  // cancelled meanwhile
    Settle();
    EXPECT_TRUE(manager->popups.empty());
    EXPECT_EQ(Loaded(P), nullptr);
    EXPECT_EQ(manager->currentMenu, T);
    EXPECT_TRUE(Shown(T));
    EXPECT_EQ(History(), (std::vector<Menu>{M, T}));
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(MenuInterstitial, APopupReplacedWhileTheMenuMovesOutIsTheOneShown) {
    Screen(M);
    Screen(T);
    manager->MoveMenuIn(M);
    Settle();
    SetPending(P, std::nullopt);
    manager->ToggleMenu(T);
    // What was pending at the toggle does not bind the manager; the fields are read again when the
    // popup is due.
    SetPending(Other, MenuParameters{{"a", "b"}});
    Settle();
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Other}));
}

TEST_F(MenuInterstitial, APendingPopupWaitsWhileThereIsNoCurrentMenu) {
    Screen(T, Still());
    SetPending(P, std::nullopt);
    // There is no menu to leave here, so T moves in directly and the popup stays pending.
    manager->ToggleMenu(T);
    EXPECT_EQ(manager->currentMenu, T);
    EXPECT_TRUE(manager->popups.empty());
    EXPECT_EQ(manager->interstitialPopup, P);

    // The next change of menus shows it.
    Screen(M, Still());
    // Now T is current and gives the popup a menu to follow, while M becomes the waiting target.
    manager->ToggleMenu(M);
    EXPECT_EQ(manager->popups, (std::vector<Menu>{P}));
    EXPECT_EQ(manager->menuAfterInterstitial, M);
}
