/*
 * Drives the back key through a manager with a few registered screens and checks what it does in
 * each situation. A press closes a dismissible popup, or else returns to the previous menu, or
 * else asks the attached handlers, and may end by opening the exit popup. The table test sets up
 * popup, history and handlers per row, settles, presses once and compares the state. The other
 * tests cover presses during a transition and an exit popup that is already open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "ui/PopupInputCapture.h"

namespace UITest {

class MenuBackKey : public MenuWorld {
protected:
    MenuBackKey() {
        Screen(A, Still());
        Screen(B, Still());
        ScreenContent popup = Still();
        // X carries an input capture, and its "dismissible" parameter decides what a press does:
        // when it is "False", X stays open and the exit popup opens over it.
        popup.build = [](Platform::GameObject& root) {
            Platform::GameObject::Create("Backdrop", &root)
                ->AddComponent<Zelkor::UI::PopupInputCapture>();
        };
        Screen(X, popup);
        Screen(Menu::ExitPopup, Still());
    }
    // OnBackButton is static, so handlers would outlive the test. A failed ASSERT leaves the test
    // body before its own removal loop, with handlers that still refer to the local counter
    // `asked`.
    ~MenuBackKey() override {
        for (Platform::EventToken token : tokens) UIManager::OnBackButton.Remove(token);
    }

    std::vector<Platform::EventToken> tokens;
};

}  // namespace UITest

using UITest::MenuBackKey;

TEST_F(MenuBackKey, ClosesThePopupOrGoesBackOrAsksTheHandlersOrOffersToExit) {
    enum class Popup { None, Dismissible, NotDismissible };
    struct Case {
        const char* what;
        std::vector<Menu> visits;
        Popup popup;
        std::vector<bool> handlers;  // results, in the order attached
        Menu current;
        std::vector<Menu> popups;
    };
    // A handler returns false to keep the key and true to let it go on to the exit popup. With
    // several handlers they are all called, but only the last result decides: {false, true} opens
    // the popup and {true, false} does not.
    const std::vector<Case> cases = {
        {"a popup closes", {A}, Popup::Dismissible, {}, A, {}},
        {"a popup that may not close", {A}, Popup::NotDismissible, {}, A, {X, Menu::ExitPopup}},
        {"back to the previous menu", {A, B}, Popup::None, {false}, A, {}},
        {"nothing to go back to", {A}, Popup::None, {}, A, {Menu::ExitPopup}},
        {"a handler takes it", {A}, Popup::None, {false}, A, {}},
        {"a handler leaves it", {A}, Popup::None, {true}, A, {Menu::ExitPopup}},
        {"the last handler counts (leaves it)",
         {A},
         Popup::None,
         {false, true},
         A,
         {Menu::ExitPopup}},
        {"the last handler counts (takes it)", {A}, Popup::None, {true, false}, A, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One manager serves all the rows. The exit popup left open by one row would otherwise
        // turn up in the next row's expected popups.
        manager->HideAllPopups();
        manager->menuBreadcrumbs.clear();
        for (Menu menu : c.visits) manager->MoveMenuIn(menu);
        if (c.popup != Popup::None) {
            // A popup shown without parameters may be closed; it takes the text "False" to forbid
            // it.
            manager->ShowPopup(X,
                               c.popup == Popup::Dismissible
                                   ? std::nullopt
                                   : std::optional(MenuParameters{{"dismissible", "False"}}),
                               false);
        }
        int asked = 0;
        for (bool result : c.handlers) {
            tokens.push_back(UIManager::OnBackButton.Add([&asked, result] {
                ++asked;
                return result;
            }));
        }
        // The press counts only once input is enabled, so the transitions started above must end
        // first.
        Settle();
        ASSERT_TRUE(manager->IsInputEnabled());

        PressBack();
        Settle();
        EXPECT_EQ(manager->currentMenu, c.current);
        EXPECT_EQ(manager->popups, c.popups);
        // The handlers are asked only when there is neither a popup nor a menu to go back to.
        const bool askedExpected = c.popup == Popup::None && c.visits.size() < 2;
        // The row with history {A, B} attaches a handler and expects 0 calls, because going back
        // comes first.
        EXPECT_EQ(asked, askedExpected ? static_cast<int>(c.handlers.size()) : 0);
        for (Platform::EventToken token : tokens) UIManager::OnBackButton.Remove(token);
        tokens.clear();
    }
}

TEST_F(MenuBackKey, IsIgnoredWhileATransitionRunsAndWithoutAPress) {
    Screen(Menu::SuitsMenu);  // takes time to move in
    manager->MoveMenuIn(A);
    manager->MoveMenuIn(B);
    Settle();
    Frames(5);
    EXPECT_EQ(manager->currentMenu, B);  // no press, nothing happens

    manager->ToggleMenu(Menu::SuitsMenu);
    Seconds(0.3);
    ASSERT_FALSE(manager->IsInputEnabled());
    PressBack();
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::SuitsMenu);
    // The press made while input was locked is dropped, not saved for later: SuitsMenu is still
    // current after the transition, and it takes a new press to go back.
    EXPECT_EQ(manager->menuBreadcrumbs, (std::vector<Menu>{A, B, Menu::SuitsMenu}));
    EXPECT_TRUE(manager->popups.empty());

    PressBack();  // input is back
    Settle();
    EXPECT_EQ(manager->currentMenu, B);
}

TEST_F(MenuBackKey, OpensTheExitPopupOnceAndClosesIt) {
    manager->MoveMenuIn(A);
    manager->ShowPopup(X, MenuParameters{{"dismissible", "False"}}, false);
    Settle();
    PressBack();
    Settle();
    ASSERT_EQ(manager->popups, (std::vector<Menu>{X, Menu::ExitPopup}));
    // The first catcher still says no; the exit popup is already open.
    PressBack();
    Settle();
    EXPECT_EQ(manager->popups, (std::vector<Menu>{X, Menu::ExitPopup}));

    // Without that catcher the back key closes the top popup, the exit popup.
    manager->HideAllPopups();
    manager->ShowPopup(Menu::ExitPopup, std::nullopt, false);
    Settle();
    PressBack();
    Settle();
    EXPECT_TRUE(manager->popups.empty());
    EXPECT_FALSE(Shown(Menu::ExitPopup));
}
