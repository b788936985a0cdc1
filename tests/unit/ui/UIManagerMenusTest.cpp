/*
 * Checks how the menu manager moves between menus: the history it keeps, the current menu, which
 * screens are active, when input is locked and when the stage shows. The first group uses screens
 * without moving parts, so most results can be read right after a call. The later tests use
 * movable screens and advance the clock to look inside a transition, or cover a missing canvas and
 * menus made ahead. Tables of cases share one manager, so its state is put back or overwritten
 * before each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "platform/canvas/CanvasGroup.h"

namespace UITest {

// Screens that show and hide at once (nothing on them moves).
class MenuHistory : public MenuWorld {
protected:
    MenuHistory() {
        for (Menu menu : {A, B, C, D, R}) Screen(menu, Still());
        // HomeMenu is the only root, so moving it in is what restarts the history in these tests.
        manager->rootMenus = {R};
    }
    // Only the last menu of `history` shown, as after visiting them in turn.
    void Start(const std::vector<Menu>& history) {
        for (Menu menu : {A, B, C, D, R}) manager->HideMenu(menu, true);
        // Has to come before the two assignments: moving a menu in edits the history and the
        // current menu itself, and would leave only the last menu in the history.
        if (!history.empty()) manager->MoveMenuIn(history.back());
        manager->menuBreadcrumbs = history;
        manager->currentMenu = history.empty() ? Menu::None : history.back();
    }
    std::string History() const { return NamesOf(manager->menuBreadcrumbs); }
};

}  // namespace UITest

using UITest::MenuHistory;
using UITest::MenuWorld;

TEST_F(MenuHistory, MovingInKeepsTheHistoryOfVisitedMenus) {
    struct Case {
        std::vector<Menu> visits;
        std::string history;
    };
    const std::vector<Case> cases = {
        {{A, B, C}, "MainMenu,WeaponsMenu,SuitsMenu"},
        // Returning to an earlier menu forgets the later ones.
        {{A, B, C, B}, "MainMenu,WeaponsMenu"},
        {{A, B, C, A}, "MainMenu"},
        // The menu on top is not pushed again.
        {{A, B, B}, "MainMenu,WeaponsMenu"},
        // A root menu starts the history again.
        {{A, B, R}, "HomeMenu"},
        {{A, B, R, C}, "HomeMenu,SuitsMenu"},
        {{R, R}, "HomeMenu"},
        // The interstitial pseudo-menu never enters it.
        {{A, Menu::InterstitialPopupMenu}, "MainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NamesOf(c.visits));
        Start({});
        for (Menu menu : c.visits) manager->MoveMenuIn(menu);
        EXPECT_EQ(History(), c.history);
        // The current menu follows the last visit even where the history does not: after MainMenu
        // and the pseudo-menu, the history still ends at MainMenu. The pseudo-menu has no screen,
        // hence the exception in the next check.
        EXPECT_EQ(manager->currentMenu, c.visits.back());
        EXPECT_TRUE(Shown(c.visits.back()) || c.visits.back() == Menu::InterstitialPopupMenu);
    }
}

TEST_F(MenuHistory, TogglingChangesTheCurrentMenuAndGoesBackToTheCurrentOne) {
    struct Case {
        const char* what;
        std::vector<Menu> history;
        Menu toggle;
        bool onlyIfNotCurrent;
        Menu current;
        std::string after;
    };
    // Toggling the current menu means going back: from A, B, C toggling C lands on B. With A alone
    // there is nothing to go back to, so it stays. ToggleMenuIfNotCurrent leaves out the going
    // back and does nothing for the current menu.
    const std::vector<Case> cases = {
        {"to a new menu", {A, B}, C, false, C, "MainMenu,WeaponsMenu,SuitsMenu"},
        {"to the current menu goes back", {A, B, C}, C, false, B, "MainMenu,WeaponsMenu"},
        {"to an earlier menu", {A, B, C}, A, false, A, "MainMenu"},
        {"from no menu", {}, A, false, A, "MainMenu"},
        {"to the current menu, only if not current",
         {A, B, C},
         C,
         true,
         C,
         "MainMenu,WeaponsMenu,SuitsMenu"},
        {"to another menu, only if not current",
         {A, B},
         C,
         true,
         C,
         "MainMenu,WeaponsMenu,SuitsMenu"},
        {"to the only menu goes nowhere", {A}, A, false, A, "MainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.history);
        if (c.onlyIfNotCurrent) {
            manager->ToggleMenuIfNotCurrent(c.toggle);
        } else {
            manager->ToggleMenu(c.toggle);
        }
        Settle();
        EXPECT_EQ(manager->currentMenu, c.current);
        EXPECT_EQ(History(), c.after);
        EXPECT_TRUE(Shown(c.current));
        // The menu that was left must be hidden too, so of these three only the current one may be
        // active.
        for (Menu other : {A, B, C}) {
            if (other == c.current) continue;
            EXPECT_FALSE(Shown(other)) << NameOf(other);
        }
        EXPECT_TRUE(manager->IsInputEnabled());
    }
}

TEST_F(MenuHistory, GoingBackSkipsTheListedMenusButKeepsOne) {
    struct Case {
        std::vector<Menu> history;
        std::vector<Menu> skips;
        bool result;
        Menu current;
        std::string after;
    };
    // The top menu goes first, then listed menus are dropped until an unlisted one or the last is
    // reached. From A, B, C with A and B listed, C and B go, and A stays although it is listed,
    // because the history may not run empty.
    const std::vector<Case> cases = {
        {{A, B, C}, {}, true, B, "MainMenu,WeaponsMenu"},
        {{A, B, C}, {B}, true, A, "MainMenu"},
        {{A, B, C}, {A, B}, true, A, "MainMenu"},
        {{A, B, C, D}, {C}, true, B, "MainMenu,WeaponsMenu"},
        // A skipped menu below an unskipped top is kept.
        {{A, B, C, D}, {B}, true, C, "MainMenu,WeaponsMenu,SuitsMenu"},
        // Fewer than two menus: nothing changes.
        {{A}, {}, false, A, "MainMenu"},
        {{}, {}, false, Menu::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NamesOf(c.history) + " skipping " + NamesOf(c.skips));
        Start(c.history);
        // The result tells whether the manager went back; on false the checks below expect the
        // history and current menu unchanged.
        EXPECT_EQ(manager->GoBack(c.skips), c.result);
        Settle();
        EXPECT_EQ(manager->currentMenu, c.current);
        EXPECT_EQ(History(), c.after);
    }
}

// MoveMenuOut returns whether anything is still moving, not whether it worked, so with still
// screens it is false even when the menu was hidden.
TEST_F(MenuHistory, MovingOutTheCurrentMenuLeavesNoneAndForgetsTheHistory) {
    manager->MoveMenuIn(A);
    manager->MoveMenuIn(B);
    // Not the current menu: the history stays.
    EXPECT_FALSE(manager->MoveMenuOut(A));
    EXPECT_EQ(manager->currentMenu, B);
    EXPECT_EQ(History(), "MainMenu,WeaponsMenu");
    // The screen is hidden although its menu stays in the history.
    EXPECT_FALSE(Shown(A));

    EXPECT_FALSE(manager->MoveMenuOut(B));  // nothing on it moves
    EXPECT_EQ(manager->currentMenu, Menu::None);
    // The whole history goes, MainMenu included, not just the menu moved out.
    EXPECT_EQ(History(), "");
    EXPECT_FALSE(Shown(B));
    // A menu that was never loaded reports nothing moving and stays unloaded.
    EXPECT_FALSE(manager->MoveMenuOut(C));
    EXPECT_EQ(Loaded(C), nullptr);
}

TEST_F(MenuHistory, ShowingTheCurrentMenuMovesTheScenesMenuIn) {
    // No current menu is set yet, so the call must neither load a screen nor touch the history.
    manager->ShowCurrentMenu();
    EXPECT_EQ(History(), "");
    EXPECT_EQ(Loaded(A), nullptr);

    // Setting the field alone shows nothing; ShowCurrentMenu moves the menu in and enters it in
    // the history.
    manager->currentMenu = B;
    manager->ShowCurrentMenu();
    EXPECT_TRUE(Shown(B));
    EXPECT_EQ(History(), "WeaponsMenu");
}

TEST_F(MenuHistory, AMenuWithoutATemplateChangesTheStateAndEndsItsTransitionAtOnce) {
    manager->MoveMenuIn(A);
    manager->ToggleMenu(Menu::PauseMenu);  // no template
    EXPECT_EQ(manager->currentMenu, Menu::PauseMenu);
    EXPECT_EQ(History(), "MainMenu,PauseMenu");
    // Checked without letting time pass: there is no screen to wait for, so the input lock must be
    // gone as soon as the toggle returns.
    EXPECT_TRUE(manager->IsInputEnabled());
    EXPECT_EQ(Loaded(Menu::PauseMenu), nullptr);
    EXPECT_FALSE(Shown(A));

    manager->ShowPopup(Menu::RateUsPopup, std::nullopt, false);  // no template either
    // The popup counts as shown in the manager's own state, although no object stands for it.
    EXPECT_TRUE(manager->IsPopupShown(Menu::RateUsPopup));
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(MenuHistory, TheStageIsShownPerMenu) {
    struct Case {
        bool inShowGameMenus;
        bool disableWhenStarted;
        bool runExists;
        bool shown;
    };
    // A menu in showGameMenus shows the stage whatever the other flags say. For other menus the
    // stage shows only while a run exists and disableStageWhenGameStarted is off.
    const std::vector<Case> cases = {
        {true, false, false, true},   {true, true, false, true},  {true, true, true, true},
        {false, false, false, false}, {false, false, true, true}, {false, true, true, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.inShowGameMenus << c.disableWhenStarted << c.runExists);
        manager->showGameMenus = c.inShowGameMenus ? std::vector<Menu>{C} : std::vector<Menu>{};
        manager->disableStageWhenGameStarted = c.disableWhenStarted;
        // The lambda refers to this round's case, so each round installs a new check and the last
        // one is removed after the loop.
        UIManager::SetRunExistsCheck([&c] { return c.runExists; });
        // Starts from the opposite of the expected state, so a pass proves that moving the menu in
        // switched the stage.
        stage->SetActive(!c.shown);
        manager->MoveMenuIn(C);
        EXPECT_EQ(stage->activeSelf(), c.shown);
    }
    // The check is static and would carry over into later tests. With an empty one, no run exists.
    UIManager::SetRunExistsCheck({});
    EXPECT_FALSE(UIManager::RunExists());
}

TEST_F(MenuWorld, ToggledMenusMoveOutThenInWithInputLockedMeanwhile) {
    Screen(A);
    Screen(B);
    manager->MoveMenuIn(A);
    // A's own move-in has to end first; toggling in the middle of it would reverse a move under
    // way.
    Settle();
    ASSERT_TRUE(manager->IsInputEnabled());
    ASSERT_TRUE(MovableOf(A)->isOnScreen);

    manager->ToggleMenu(B);
    EXPECT_EQ(manager->currentMenu, B);
    EXPECT_FALSE(manager->IsInputEnabled());
    EXPECT_TRUE(Shown(A));  // moving out
    EXPECT_EQ(MovableOf(A)->calls.back(), "MoveOut");
    ASSERT_NE(Loaded(B), nullptr);  // fetched now, shown later
    EXPECT_FALSE(Shown(B));

    Seconds(0.2);  // less than MOVE_OUT_TIME
    EXPECT_FALSE(Shown(B));
    // 0.35 s after the toggle the move-out is over, and the menu fetched earlier takes its turn.
    Seconds(0.15);
    EXPECT_TRUE(Shown(B));
    EXPECT_FALSE(Shown(A));  // hidden once its move-out ended
    EXPECT_EQ(MovableOf(B)->calls.back(), "MoveIn");
    EXPECT_FALSE(manager->IsInputEnabled());  // until the move-in is over

    Settle();
    EXPECT_TRUE(manager->IsInputEnabled());
    EXPECT_TRUE(MovableOf(B)->isOnScreen);
    EXPECT_EQ(NamesOf(manager->menuBreadcrumbs), "MainMenu,WeaponsMenu");
}

TEST_F(MenuWorld, TheScenesDurationsAreUsed) {
    // The move-out ends 0.5 s after the toggle, so B is hidden at 0.4 s and shown at 0.6 s. Its
    // move-in ends at about 1.3 s, so input is locked at 1.2 s and free at 1.6 s.
    manager->MOVE_OUT_TIME = 0.5f;
    manager->MOVE_IN_TIME = 0.8f;
    Screen(A);
    Screen(B);
    manager->MoveMenuIn(A);
    Settle();
    manager->ToggleMenu(B);
    Seconds(0.4);
    EXPECT_FALSE(Shown(B));
    Seconds(0.2);
    EXPECT_TRUE(Shown(B));
    Seconds(0.6);  // 1.2 s in: B has moved 0.6 of its 0.8 s
    EXPECT_FALSE(manager->IsInputEnabled());
    Seconds(0.4);
    EXPECT_TRUE(manager->IsInputEnabled());
}

TEST_F(MenuWorld, WithoutACanvasNothingIsShownAndNothingFails) {
    Platform::GameObject* bare = Platform::GameObject::Create("Bare");
    bare->SetActive(false);
    UIManager& lonely = bare->AddComponent<UIManager>();
    bare->SetActive(true);
    // The manager enabled last takes over the static instance from the fixture's own.
    EXPECT_EQ(UIManager::instance, &lonely);
    // The template is registered, so the null from GetMenu below comes from the missing canvas.
    Screen(A);
    lonely.ToggleMenu(A);
    EXPECT_EQ(lonely.currentMenu, A);
    EXPECT_EQ(lonely.GetMenu(A, true), nullptr);
    // Unlike a missing template, a missing canvas leaves input locked after the toggle, while the
    // current menu still changes.
    EXPECT_FALSE(lonely.IsInputEnabled());
}

// A menu made ahead is there inactive, with its shared parts in the order a first draw
// makes them (behind, above); moving it in shows those very objects and builds nothing more.
TEST_F(MenuWorld, APreparedMenuIsMadeInactiveAndShownWithoutBuildingAgain) {
    // Counts how often the screen's content is built, which tells a reused screen from one made
    // again.
    int builds = 0;
    ScreenContent content = Still();
    content.behind = {"Backdrop"};
    content.above = {"Overlay"};
    content.build = [&builds](Platform::GameObject&) { ++builds; };
    Screen(A, content);
    Part("Backdrop", Still());
    Part("Overlay", Still());

    manager->PrepareMenu(A);
    // Kept to compare with the screen after the move-in: the same pointer means the prepared
    // object was shown.
    GameObject* screen = Loaded(A);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(LoadedPart("Backdrop"), nullptr);
    ASSERT_NE(LoadedPart("Overlay"), nullptr);
    EXPECT_FALSE(Shown(A));
    EXPECT_FALSE(PartShown("Backdrop"));
    EXPECT_EQ(builds, 1);
    std::vector<std::string> order;
    // Child order is creation order here, the menu first and then its parts. Other children of the
    // canvas are passed over.
    for (std::size_t i = 0; i < canvasObject->childCount(); ++i) {
        const std::string& name = canvasObject->GetChild(i)->name();
        if (name == "MainMenu" || name == "Backdrop" || name == "Overlay") order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"MainMenu", "Backdrop", "Overlay"}));

    manager->MoveMenuIn(A);
    EXPECT_EQ(Loaded(A), screen);
    EXPECT_TRUE(Shown(A));
    EXPECT_TRUE(PartShown("Overlay"));
    EXPECT_EQ(builds, 1);

    // A menu without a template makes nothing.
    manager->PrepareMenu(B);
    EXPECT_EQ(Loaded(B), nullptr);
}
