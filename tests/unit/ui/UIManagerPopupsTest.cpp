/*
 * Exercises the menu manager's popup list: showing, hiding, closing all and dismissing the top
 * popup. The fixture first moves in menu A, so popups open over a menu. A test registers screens
 * with Screen, shows them through the manager and compares the list, the sibling order, the
 * recorded events and the input lock. Moves take time, so checks made right after a call cover
 * what changes at once, and checks after Settle cover what waits for the end of a move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "ui/PopupInputCapture.h"

namespace UITest {

class MenuPopups : public MenuWorld {
protected:
    // A popup screen with a full-screen click catcher as its first child.
    static ScreenContent WithCapture() {
        ScreenContent content;
        content.build = [](Platform::GameObject& root) {
            Platform::GameObject::Create("Backdrop", &root)
                ->AddComponent<Zelkor::UI::PopupInputCapture>();
        };
        return content;
    }
    static MenuParameters NotDismissible() { return {{"dismissible", "False"}}; }

    MenuPopups() {
        Screen(A, Still());
        manager->MoveMenuIn(A);
    }
    // Loaded can return null, so the menu must have been shown or loaded first. Among siblings a
    // higher index lies further in front.
    std::size_t SiblingIndex(Menu menu) const { return Loaded(menu)->GetSiblingIndex(); }
};

}  // namespace UITest

using UITest::MenuPopups;

TEST_F(MenuPopups, APopupOpensOnTopOnceAndMayCloseTheOthersSilently) {
    for (Menu popup : {X, Y, Z}) Screen(popup);
    EXPECT_FALSE(manager->IsAnyPopupShown());
    manager->ShowPopup(X, std::nullopt, false);
    manager->ShowPopup(Y, std::nullopt, false);
    // The list keeps the order of opening, so its last entry is the top popup.
    EXPECT_EQ(manager->popups, (std::vector<Menu>{X, Y}));
    EXPECT_TRUE(manager->IsPopupShown(X));
    EXPECT_TRUE(manager->IsAnyPopupShown());
    EXPECT_TRUE(Shown(X) && Shown(Y));
    EXPECT_GT(SiblingIndex(Y), SiblingIndex(X));
    Settle();

    // Already open: nothing happens, not even the closing of the others.
    manager->ShowPopup(X, std::nullopt, true);
    Settle();
    EXPECT_EQ(manager->popups, (std::vector<Menu>{X, Y}));
    EXPECT_TRUE(Shown(X) && Shown(Y));
    // A MoveOut entry here would mean that the repeated ShowPopup(X) had started to close Y.
    EXPECT_EQ(MovableOf(Y)->calls, (std::vector<std::string>{"MoveIn"}));

    manager->ShowPopup(Z, std::nullopt, true);
    // The list drops X and Y at once; that their objects are hidden is checked only after Settle
    // has let the moves end.
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Z}));
    EXPECT_EQ(MovableOf(X)->calls.back(), "MoveOut");
    Settle();
    EXPECT_FALSE(Shown(X) || Shown(Y));
    EXPECT_TRUE(Shown(Z));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(MenuPopups, HidingAPopupRaisesItsEventsAroundItsMoveOut) {
    struct Case {
        const char* what;
        bool movable;
        bool open;
        bool force;
        // Events expected right after HidePopup. The "hidden" one comes at once, while "after"
        // waits for the move-out, so it is listed here only where nothing moves.
        std::vector<std::string> atOnce;
    };
    const std::vector<std::string> both{"hidden:RateUsPopup", "after:RateUsPopup"};
    const std::vector<Case> cases = {
        {"open and moving", true, true, false, {"hidden:RateUsPopup"}},
        {"open, nothing moves", false, true, false, both},
        {"not open", true, false, false, both},
        {"not open, forced", true, false, true, both},
        {"open, forced", true, true, true, {"hidden:RateUsPopup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A closed popup stays loaded, so the previous case's object, built with its own movable
        // setting, has to go first.
        if (Platform::GameObject* old = Loaded(X)) Platform::GameObject::DestroyImmediate(old);
        ScreenContent content;
        content.movable = c.movable;
        Screen(X, content);
        if (c.open) {
            manager->ShowPopup(X, std::nullopt, false);
            Settle();
        } else {
            manager->GetMenu(X, true);  // loaded but hidden
        }
        events.clear();
        const int movesBefore = c.movable ? MovableOf(X)->movesStarted : 0;

        manager->HidePopup(X, c.force);
        EXPECT_FALSE(manager->IsPopupShown(X));
        EXPECT_EQ(events, c.atOnce);
        // For the cases without a move, the same comparison shows that the events are not raised
        // twice.
        Seconds(0.3);
        EXPECT_EQ(events, c.atOnce);  // the move is not over yet
        Settle();
        EXPECT_EQ(events, both);
        EXPECT_FALSE(Shown(X));
        EXPECT_TRUE(manager->IsInputEnabled());
        if (!c.open && c.movable) {
            EXPECT_EQ(MovableOf(X)->movesStarted, movesBefore);  // nothing moved
        }
    }
}

TEST_F(MenuPopups, AGonePopupLeavesTheTopPopupRedrawn) {
    CallLog log;
    ScreenContent drawn;
    drawn.build = [&log](Platform::GameObject& root) {
        root.AddComponent<ScriptRecorder>(log, "X");
        root.AddComponent<DrawableRecorder>(log, "X");
    };
    Screen(X, drawn);
    Screen(Y);
    manager->ShowPopup(X, MenuParameters{{"k", "v"}}, false);
    manager->ShowPopup(Y, std::nullopt, false);
    Settle();
    EXPECT_EQ(log, (CallLog{"X:init", "X:ask", "X:draw"}));

    log.clear();
    manager->HidePopup(Y, false);
    // The redraw of X waits until Y has finished moving out.
    EXPECT_TRUE(log.empty());
    Settle();
    EXPECT_EQ(log, (CallLog{"X:init", "X:ask", "X:draw"}));
    // X was shown with k = v, but the redraw leaves the recorder with no parameters: those of the
    // first show are not handed over again.
    EXPECT_EQ(Loaded(X)->GetComponent<ScriptRecorder>()->last, std::nullopt);

    // RefreshTopPopup does the same on request; with no popup it does nothing.
    log.clear();
    manager->RefreshTopPopup();
    EXPECT_EQ(log, (CallLog{"X:init", "X:ask", "X:draw"}));
    manager->HideAllPopups();
    log.clear();
    manager->RefreshTopPopup();
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuPopups, ClosingAllPopupsRaisesNoEventsAndLeavesInputLocked) {
    for (Menu popup : {X, Y}) Screen(popup);
    manager->ShowPopup(X, std::nullopt, false);
    manager->ShowPopup(Y, std::nullopt, false);
    Settle();
    manager->HideAllPopups();
    EXPECT_TRUE(manager->popups.empty());
    Settle();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Shown(X) || Shown(Y));
    // Input comes back with the next move-in or hidden popup, not here.
    EXPECT_FALSE(manager->IsInputEnabled());
    // Z has no screen in this test and is not open, so there is nothing to hide and the lock
    // stays.
    manager->HidePopup(Z, false);
    EXPECT_FALSE(manager->IsInputEnabled());
    manager->ShowPopup(Z, std::nullopt, false);  // no template: over at once
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(MenuPopups, TheTopPopupClosesUnlessTheFirstCatcherSaysItMayNot) {
    struct Case {
        const char* what;
        bool xHasCapture;
        bool xDismissible;
        bool yHasCapture;
        bool yDismissible;
        bool closes;
    };
    // The outcome follows the first catcher, not the popup on top. In the last case X's catcher
    // allows closing, so Y closes although it was shown with dismissible False; in the fourth X's
    // catcher forbids it and Y stays.
    const std::vector<Case> cases = {
        {"no catcher", false, true, false, true, true},
        {"the top one dismissible", false, true, true, true, true},
        {"the top one not dismissible", false, true, true, false, false},
        // The first catcher in hierarchy order belongs to the older popup.
        {"the older one not dismissible", true, false, true, true, false},
        {"the older one dismissible, the top one not", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Menu popup : {X, Y}) {
            if (Platform::GameObject* old = Loaded(popup))
                Platform::GameObject::DestroyImmediate(old);
        }
        Screen(X, c.xHasCapture ? WithCapture() : ScreenContent{});
        Screen(Y, c.yHasCapture ? WithCapture() : ScreenContent{});
        // ShowPopup does nothing for a popup already in the list, so entries left by the previous
        // case would keep the new objects from being shown.
        manager->popups.clear();
        manager->ShowPopup(X, c.xDismissible ? std::nullopt : std::optional(NotDismissible()),
                           false);
        manager->ShowPopup(Y, c.yDismissible ? std::nullopt : std::optional(NotDismissible()),
                           false);
        Settle();
        EXPECT_EQ(manager->HideLastPopup(), c.closes);
        const std::vector<Menu> remaining =
            c.closes ? std::vector<Menu>{X} : std::vector<Menu>{X, Y};
        EXPECT_EQ(manager->popups, remaining);
        Settle();  // so that no delayed step of this case acts on the next one
    }
    manager->HideAllPopups();
    EXPECT_FALSE(manager->HideLastPopup());
}

TEST_F(MenuPopups, OpenPopupsStayInFrontOfAMenuMovedIn) {
    Screen(Menu::WeaponsMenu, Still());
    for (Menu popup : {X, Y}) Screen(popup);
    manager->ShowPopup(X, std::nullopt, false);
    manager->ShowPopup(Y, std::nullopt, false);
    manager->MoveMenuIn(Menu::WeaponsMenu);
    // Moving a menu in must not cover open popups, and X and Y must keep their order between them.
    EXPECT_GT(SiblingIndex(X), SiblingIndex(Menu::WeaponsMenu));
    EXPECT_GT(SiblingIndex(Y), SiblingIndex(X));
    EXPECT_EQ(SiblingIndex(Y), canvasObject->childCount() - 1);
}
