/*
 * Checks how a ZelkorMenu draws, moves, hides, orders and destroys its own object together with
 * the shared parts it lists behind and above itself. Drawing tests build plain objects under the
 * canvas and call the static draw functions on them. Screen tests first describe parts and
 * screens, then let the manager load them, and act on the result. Recorder components append to a
 * shared call log or keep their own counts, so the tests compare the exact order of calls along
 * with active states and sibling positions.
 */
#include "ui/ZelkorMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "platform/core/Exceptions.h"

namespace UITest {

// Adds a log and an object builder to MenuWorld. Recorders on different objects write to the same
// log, which is what lets a test compare the order of calls across a whole hierarchy.
class MenuScreens : public MenuWorld {
protected:
    // The active flag is applied after creation and before the caller adds components, so a
    // recorder added to an inactive child starts its life on an inactive object.
    static GameObject* Child(const std::string& name, GameObject* parent, bool active = true) {
        GameObject* child = GameObject::Create(name, parent);
        child->SetActive(active);
        return child;
    }

    CallLog log;
};

}  // namespace UITest

using UITest::MenuScreens;

// DrawObject works in two passes: scripts first, then drawables. The script pass skips inactive
// children, while the drawable pass includes them, because a refresh may be what turns them on.
// Root starts inactive too, yet its script still comes first in the expected log.
TEST_F(MenuScreens, DrawingHandsTheParametersToActiveScriptsThenDrawsTheDrawables) {
    GameObject* root = Child("Root", canvasObject, false);
    root->AddComponent<ScriptRecorder>(log, "root");
    root->AddComponent<DrawableRecorder>(log, "root");
    GameObject* first = Child("First", root);
    first->AddComponent<ScriptRecorder>(log, "first");
    GameObject* deep = Child("Deep", first);
    deep->AddComponent<DrawableRecorder>(log, "deep");
    deep->AddComponent<ScriptRecorder>(log, "deep");
    GameObject* hidden = Child("Hidden", root, false);
    hidden->AddComponent<ScriptRecorder>(log, "hidden");
    hidden->AddComponent<DrawableRecorder>(log, "hidden");
    GameObject* plain = Child("Plain", root);  // neither kind
    Child("Leaf", plain)->AddComponent<DrawableRecorder>(log, "leaf", false);
    // Created after Root, so it starts in front of it; the sibling index check below passes only
    // if drawing moves Root forward.
    GameObject* sibling = Child("Sibling", canvasObject);

    const MenuParameters parameters{{"k", "v"}};
    ZelkorMenu::DrawObject(*root, parameters);

    // "hidden:init" is absent because Hidden was still inactive during the script pass; its
    // drawable activates it afterwards. Leaf is asked and refuses, so there is no "leaf:draw".
    EXPECT_EQ(log, (CallLog{"root:init", "first:init", "deep:init",  // active ones, depth-first
                            "deep:ask", "deep:draw", "hidden:ask", "hidden:draw", "leaf:ask",
                            "root:ask", "root:draw"}));  // the root last
    EXPECT_EQ(deep->GetComponent<ScriptRecorder>()->last, parameters);
    EXPECT_EQ(hidden->GetComponent<ScriptRecorder>()->inits, 0);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());  // an inactive drawable may be activated
    EXPECT_FALSE(plain->FindChild("Leaf")->activeSelf());
    // Drawn objects come to the front.
    EXPECT_GT(root->GetSiblingIndex(), sibling->GetSiblingIndex());

    // The second draw hands over no parameters, and the script must then hold nullopt instead of
    // keeping the map from the first draw.
    log.clear();
    ZelkorMenu::DrawObject(*root, std::nullopt);
    EXPECT_EQ(root->GetComponent<ScriptRecorder>()->last, std::nullopt);
    // The hidden object was activated by the last draw, so its script is reached now.
    EXPECT_EQ(hidden->GetComponent<ScriptRecorder>()->inits, 1);
}

// DrawIfNeeded asks the drawables in the order they were added and stops at the first refusal;
// drawing starts once all have agreed. With answers {true, false} the log is "0:ask", "1:ask" and
// no draw, so a drawable that agreed is not drawn on an object that ends up hidden.
TEST_F(MenuScreens, AnObjectIsDrawnOnlyWhenEveryDrawableOnItAgrees) {
    struct Case {
        std::vector<bool> answers;
        bool shown;
        CallLog calls;
    };
    const std::vector<Case> cases = {
        {{true, true}, true, {"0:ask", "1:ask", "0:draw", "1:draw"}},
        {{false, true}, false, {"0:ask"}},
        {{true, false}, false, {"0:ask", "1:ask"}},
        {{true}, true, {"0:ask", "0:draw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.size());
        // The object starts in the opposite state to the expected one, so a DrawIfNeeded that left
        // the active flag alone would fail in each case.
        GameObject* object = Child("Widget", canvasObject, !c.shown);
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            object->AddComponent<DrawableRecorder>(log, std::to_string(i), c.answers[i]);
        }
        // Drops the calls of the previous case, since the log outlives the loop body and is
        // compared whole.
        log.clear();
        EXPECT_EQ(ZelkorMenu::DrawIfNeeded(*object), c.shown);
        EXPECT_EQ(object->activeSelf(), c.shown);
        EXPECT_EQ(log, c.calls);
    }
    // An object without drawables is simply shown.
    GameObject* bare = Child("Bare", canvasObject, false);
    EXPECT_TRUE(ZelkorMenu::DrawIfNeeded(*bare));
    EXPECT_TRUE(bare->activeSelf());
}

// Drawables beyond DRAWABLES_CAPACITY objects are left undrawn in that draw. Children are
// collected before the root, so the root is the first to lose its place: N - 1 children plus the
// root fill the array exactly, while N children leave no room for it.
TEST_F(MenuScreens, OneDrawRefreshesAtMostTheScratchArraysDrawableObjects) {
    constexpr int N = ZelkorMenu::DRAWABLES_CAPACITY;
    struct Case {
        int children;
        bool rootDrawable;
        int childrenDrawn;
        bool rootDrawn;
    };
    // The third case has no drawable on the root: of N + 2 children the first N are drawn and the
    // last two are not.
    const std::vector<Case> cases = {
        {N - 1, true, N - 1, true},
        {N, true, N, false},
        {N + 2, false, N, false},
        {3, true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        GameObject* root = Child("Root", canvasObject);
        if (c.rootDrawable) root->AddComponent<DrawableRecorder>(log, "root");
        // Depth-first order: pairs of a parent and its child.
        std::vector<DrawableRecorder*> widgets;
        GameObject* parent = nullptr;
        for (int i = 0; i < c.children; ++i) {
            // Even widgets go under the root and odd ones under the widget just made: W0 holds W1,
            // W2 holds W3. Creation order therefore equals depth-first order, and the index in
            // widgets tells which ones fall beyond the limit.
            GameObject* widget = Child("W" + std::to_string(i), i % 2 == 0 ? root : parent);
            widgets.push_back(&widget->AddComponent<DrawableRecorder>(log, std::to_string(i)));
            parent = widget;
        }
        ZelkorMenu::DrawObject(*root, std::nullopt);
        int drawn = 0;
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            const bool expected = static_cast<int>(i) < c.childrenDrawn;
            // Counts draws per recorder instead of reading the log, so a widget drawn twice fails
            // as well as one that was missed.
            EXPECT_EQ(widgets[i]->draws, expected ? 1 : 0) << i;
            drawn += widgets[i]->draws;
        }
        EXPECT_EQ(drawn, c.childrenDrawn);
        if (c.rootDrawable) {
            EXPECT_EQ(root->GetComponent<DrawableRecorder>()->draws, c.rootDrawn ? 1 : 0);
        }
        GameObject::DestroyImmediate(root);
    }
}

// A draw can start another draw from inside a callback. The inner one must not overwrite the outer
// one's list of objects still to visit, or B would be lost after A.
TEST_F(MenuScreens, ADrawableThatDrawsAnotherObjectLeavesTheFirstDrawWhole) {
    GameObject* other = Child("Other", canvasObject);
    for (int i = 0; i < 3; ++i) {
        Child("O" + std::to_string(i), other)->AddComponent<DrawableRecorder>(log, "o");
    }
    GameObject* root = Child("Root", canvasObject);
    auto& first = Child("A", root)->AddComponent<DrawableRecorder>(log, "a");
    first.onDraw = [other] { ZelkorMenu::DrawObject(*other, std::nullopt); };
    Child("B", root)->AddComponent<DrawableRecorder>(log, "b");
    // One that destroys an object the draw has yet to reach.
    GameObject* doomed = Child("D", root);
    doomed->AddComponent<DrawableRecorder>(log, "d");
    // The killer shares object B with the "b" recorder, so both are asked before either draws. D
    // comes after B among the siblings, so it is destroyed while still waiting its turn.
    auto& killer = root->FindChild("B")->AddComponent<DrawableRecorder>(log, "k");
    killer.onDraw = [doomed] { GameObject::DestroyImmediate(doomed); };

    ZelkorMenu::DrawObject(*root, std::nullopt);
    // The three "o" pairs sit between "a:draw" and "b:ask", showing that the inner draw finishes
    // before the outer one resumes. No "d" entry appears: a destroyed object is skipped, not
    // asked.
    EXPECT_EQ(log, (CallLog{"a:ask", "a:draw", "o:ask", "o:draw", "o:ask", "o:draw", "o:ask",
                            "o:draw", "b:ask", "k:ask", "b:draw", "k:draw"}));
}

// A shared part receives its own parameters with those passed to Draw written over them, key by
// key, while the menu's scripts receive just what was passed.
TEST_F(MenuScreens, SharedPartsTakeTheirOwnParametersWithTheMenusWrittenOver) {
    // A separate log for the part, captured by reference in the build function; it has to outlive
    // the loading of the screen and the draws below.
    CallLog partLog;
    ScreenContent header;
    header.build = [&partLog](GameObject& root) {
        root.AddComponent<ScriptRecorder>(partLog, "header");
    };
    Part("Header", header);
    Part("Footer");
    ScreenContent menu;
    menu.build = [this](GameObject& root) {
        // The root already carries its ZelkorMenu when build runs, so the shared lists can be
        // filled in before the screen is first drawn.
        auto& screen = *root.GetComponent<ZelkorMenu>();
        screen.sharedPrefabsBehind = {ZelkorMenu::CommonPrefab(
            "Header", {{"title", "Shop"}, {"mode", "a"}, {"title", "Weapons"}})};
        screen.sharedPrefabsAbove = {ZelkorMenu::CommonPrefab("Footer")};
        root.AddComponent<ScriptRecorder>(log, "menu");
    };
    Screen(Menu::WeaponsMenu, menu);
    ZelkorMenu& screen = *manager->GetMenu(Menu::WeaponsMenu, true);

    screen.Draw(std::nullopt);
    auto* headerScript = LoadedPart("Header")->GetComponent<ScriptRecorder>();
    // A later duplicate key wins.
    EXPECT_EQ(headerScript->last, (MenuParameters{{"title", "Weapons"}, {"mode", "a"}}));
    EXPECT_EQ(screen.GetComponent<ScriptRecorder>()->last, std::nullopt);
    // Behind, the menu, above: in that order at the front.
    const std::size_t count = canvasObject->childCount();
    EXPECT_EQ(LoadedPart("Header")->GetSiblingIndex(), count - 3);
    EXPECT_EQ(screen.gameObject().GetSiblingIndex(), count - 2);
    EXPECT_EQ(LoadedPart("Footer")->GetSiblingIndex(), count - 1);

    screen.Draw(MenuParameters{{"mode", "b"}, {"extra", "1"}});
    // The part's title survives because the menu passes no title, mode changes from "a" to "b",
    // and extra is added.
    EXPECT_EQ(headerScript->last,
              (MenuParameters{{"title", "Weapons"}, {"mode", "b"}, {"extra", "1"}}));
    EXPECT_EQ(screen.GetComponent<ScriptRecorder>()->last,
              (MenuParameters{{"mode", "b"}, {"extra", "1"}}));
    // The map is built once: later edits of the list do not reach it.
    screen.sharedPrefabsBehind[0].parameters.push_back({"late", "x"});
    screen.Draw(std::nullopt);
    // Mode is "a" again, so the values from the previous Draw were merged into a copy and did not
    // alter the part's own map.
    EXPECT_EQ(headerScript->last, (MenuParameters{{"title", "Weapons"}, {"mode", "a"}}));
    // Shared parts are made once, under the canvas.
    EXPECT_EQ(LoadedPart("Header")->parent(), canvasObject);
    screen.Draw(std::nullopt);
    int headers = 0;
    for (std::size_t i = 0; i < canvasObject->childCount(); ++i) {
        headers += canvasObject->GetChild(i)->name() == "Header";
    }
    EXPECT_EQ(headers, 1);
}

// When one menu replaces another, a part listed by both must stay visible throughout, while parts
// of just one menu come or go.
TEST_F(MenuScreens, ASharedPartOfTwoConsecutiveMenusStaysWhereItIs) {
    Part("Header");
    Part("Badge");
    Part("Footer");
    ScreenContent first;
    first.behind = {"Header", "Badge"};
    Screen(Menu::MainMenu, first);
    ScreenContent second;
    second.behind = {"Header"};
    second.above = {"Footer"};
    Screen(Menu::WeaponsMenu, second);

    manager->MoveMenuIn(Menu::MainMenu);
    Settle();
    TestMovable& header = *MovableOfPart("Header");
    ASSERT_TRUE(header.isOnScreen);
    // Taken after the first menu has settled, so the later comparison counts only moves started by
    // the switch.
    const int headerMoves = header.movesStarted;

    manager->ToggleMenu(Menu::WeaponsMenu);
    // Looks at the header on each frame, since a part hidden and shown again within the switch
    // would pass a check made only at the end. The run is also long enough for the old menu and
    // Badge to finish leaving.
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_TRUE(PartShown("Header")) << frame;
        Frames(1);
    }
    // Its move-out was stopped at once; moving in again found it on screen.
    EXPECT_EQ(header.movesStarted, headerMoves + 1);
    EXPECT_TRUE(header.isOnScreen);
    EXPECT_FALSE(header.IsMoving());
    // The plain "Hide" is the unforced kind, which leaves the header visible because its move-out
    // had been stopped.
    EXPECT_EQ(header.calls, (std::vector<std::string>{"MoveIn", "MoveOut(hide)", "StopMovingOut",
                                                      "Hide", "MoveIn"}));
    // The part only the old menu lists moves out and is gone at the end of its move.
    EXPECT_FALSE(PartShown("Badge"));
    const std::vector<std::string>& badge = MovableOfPart("Badge")->calls;
    EXPECT_NE(std::find(badge.begin(), badge.end(), "end of move-out"), badge.end());
    EXPECT_TRUE(PartShown("Footer"));
    EXPECT_FALSE(Shown(Menu::MainMenu));
    EXPECT_TRUE(Shown(Menu::WeaponsMenu));
}

// The shared part is told to hide itself when its move ends, but the menu's own movable and Panel
// get a plain "MoveOut", because hiding the menu object, and Panel with it, is left to the delayed
// hide.
TEST_F(MenuScreens, MovesReachEveryActiveMovableAndOnlyTheRootsAreToldToHide) {
    Part("Header");
    ScreenContent menu;
    menu.behind = {"Header"};
    menu.build = [](GameObject& root) {
        GameObject* panel = GameObject::Create("Panel", &root);
        panel->AddComponent<TestMovable>();
        GameObject* off = GameObject::Create("Off", &root);
        off->AddComponent<TestMovable>();
        off->SetActive(false);
    };
    Screen(Menu::MainMenu, menu);
    ZelkorMenu& screen = *manager->GetMenu(Menu::MainMenu, true);
    GameObject& root = screen.gameObject();
    EXPECT_TRUE(screen.MoveIn(std::nullopt));
    Settle();
    EXPECT_EQ(root.FindChild("Panel")->GetComponent<TestMovable>()->calls,
              (std::vector<std::string>{"MoveIn"}));
    EXPECT_TRUE(root.FindChild("Off")->GetComponent<TestMovable>()->calls.empty());

    EXPECT_TRUE(screen.MoveOut());
    EXPECT_EQ(MovableOfPart("Header")->calls.back(), "MoveOut(hide)");
    EXPECT_EQ(root.GetComponent<TestMovable>()->calls.back(), "MoveOut");
    EXPECT_EQ(root.FindChild("Panel")->GetComponent<TestMovable>()->calls.back(), "MoveOut");
    // The menu's own object is hidden by the delayed hide, forced.
    Seconds(0.2);
    EXPECT_TRUE(root.activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(root.GetComponent<TestMovable>()->calls.back(), "Hide(force)");
    EXPECT_FALSE(PartShown("Header"));
}

// With no movable anywhere, MoveIn and MoveOut return false, meaning there is no move to wait for,
// and the objects must change state within the call, without a frame passing.
TEST_F(MenuScreens, AScreenWithNothingMovingShowsAndHidesAtOnce) {
    Part("Header", Still());
    ScreenContent menu = Still();
    menu.behind = {"Header"};
    Screen(Menu::MainMenu, menu);
    ZelkorMenu& screen = *manager->GetMenu(Menu::MainMenu, true);
    EXPECT_FALSE(screen.MoveIn(std::nullopt));
    EXPECT_TRUE(screen.gameObject().activeSelf());
    EXPECT_TRUE(PartShown("Header"));
    EXPECT_FALSE(screen.MoveOut());
    EXPECT_FALSE(screen.gameObject().activeSelf());
    EXPECT_FALSE(PartShown("Header"));  // no movable: deactivated
}

TEST_F(MenuScreens, HidingFrontingAndDestroyingCoverTheSharedParts) {
    Part("Header");
    Part("Plain", Still());
    ScreenContent menu;
    menu.behind = {"Header"};
    // A name without a template is skipped: the positions checked below leave no gap for it, and
    // the other parts still load.
    menu.above = {"Plain", "Never"};  // "Never" has no template
    Screen(Menu::MainMenu, menu);
    ZelkorMenu& screen = *manager->GetMenu(Menu::MainMenu, true);
    screen.MoveIn(std::nullopt);
    Settle();

    // Unforced: a movable part that was not told to hide stays; the menu's own object
    // always goes.
    screen.Hide(false);
    EXPECT_TRUE(PartShown("Header"));
    EXPECT_FALSE(PartShown("Plain"));
    EXPECT_FALSE(screen.gameObject().activeSelf());
    screen.Hide(true);
    EXPECT_FALSE(PartShown("Header"));

    screen.Draw(std::nullopt);
    // Created after the draw, so it sits in front of the whole screen until MoveToFront puts
    // Header, the menu and Plain above it again.
    GameObject* last = Platform::GameObject::Create("Last", canvasObject);
    screen.MoveToFront();
    const std::size_t count = canvasObject->childCount();
    EXPECT_EQ(LoadedPart("Header")->GetSiblingIndex(), count - 3);
    EXPECT_EQ(screen.gameObject().GetSiblingIndex(), count - 2);
    EXPECT_EQ(LoadedPart("Plain")->GetSiblingIndex(), count - 1);
    EXPECT_LT(last->GetSiblingIndex(), count - 3);

    screen.Destroy();
    EXPECT_EQ(LoadedPart("Header"), nullptr);
    EXPECT_EQ(LoadedPart("Plain"), nullptr);
    EXPECT_EQ(Loaded(Menu::MainMenu), nullptr);
    // Passing false asks for the menu without loading it, so null shows that the manager let go of
    // the destroyed screen.
    EXPECT_EQ(manager->GetMenu(Menu::MainMenu, false), nullptr);
}

// Nothing on this screen moves, so the wait comes from the coroutine's own delay: still shown
// after 0.2 seconds, hidden by 0.3.
TEST_F(MenuScreens, TheManagersDelayedHideWaitsTheMoveOutTime) {
    Screen(Menu::MainMenu, Still());
    manager->MoveMenuIn(Menu::MainMenu);
    manager->StartCoroutine(manager->DelayHideMenu(Menu::MainMenu));
    Seconds(0.2);
    EXPECT_TRUE(Shown(Menu::MainMenu));
    Seconds(0.1);
    EXPECT_FALSE(Shown(Menu::MainMenu));
    // A menu that is not loaded: nothing to wait for.
    manager->StartCoroutine(manager->DelayHideMenu(Menu::PauseMenu));
    // Hiding a menu that was never loaded must do nothing, and in particular must not load it
    // first.
    manager->HideMenu(Menu::PauseMenu, true);
    EXPECT_EQ(Loaded(Menu::PauseMenu), nullptr);
}

// MenuAbove climbs the parents to the nearest ZelkorMenu and turns that object's name into a Menu
// value, here from Button through Row to the popup. Without a ZelkorMenu above it gives nullopt,
// but a ZelkorMenu whose object name is no Menu value throws, so screen objects must keep their
// names.
TEST_F(MenuScreens, AWidgetKnowsItsMenuByTheScreensName) {
    Screen(Menu::SaveMePopup, Still());
    GameObject& popup = manager->GetMenu(Menu::SaveMePopup, true)->gameObject();
    GameObject* button = GameObject::Create("Button", GameObject::Create("Row", &popup));
    EXPECT_EQ(ZelkorMenu::MenuAbove(*button), Menu::SaveMePopup);
    EXPECT_EQ(ZelkorMenu::MenuAbove(*canvasObject), std::nullopt);
    GameObject* stray = GameObject::Create("NotAMenu", canvasObject);
    stray->AddComponent<ZelkorMenu>();
    EXPECT_THROW(ZelkorMenu::MenuAbove(*GameObject::Create("Inside", stray)),
                 Platform::FormatException);
}
