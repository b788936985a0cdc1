/*
 * Exercises the small components placed on menus and popups: buttons that drive the manager,
 * excluders, dismissers, tap catchers, exit buttons and placeholders. A test usually sets up a
 * widget while its object is inactive, activates it, runs a frame, and then clicks or calls Init.
 * The results are read from the shared manager: the current menu, the breadcrumb history and the
 * list of open popups. Moves take time, so tests let them settle before checking where the manager
 * ended up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/ConditionalMenuButton.h"
#include "ui/DismissPopupButton.h"
#include "ui/ExitButton.h"
#include "ui/MenuButton.h"
#include "ui/MenuExcluder.h"
#include "ui/PopupDismisser.h"
#include "ui/PopupInputCapture.h"
#include "ui/UIPlaceholder.h"

namespace UITest {

// A conditional button whose condition the test sets.
class SwitchMenuButton : public Zelkor::UI::ConditionalMenuButton {
public:
    // Tests set this after the button has had its first frame, so a condition read too early would
    // give the wrong menu.
    bool condition = false;
    bool Condition() override { return condition; }
};

// An exit button that counts its clicks instead of quitting.
class QuietExitButton : public Zelkor::UI::ExitButton {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

class MenuWidgets : public MenuWorld {
protected:
    using Action = Zelkor::UI::UIManager::MenuAction;
    using MenuButton = Zelkor::UI::MenuButton;
    using Switch = SwitchMenuButton;
    using QuietExit = QuietExitButton;

    MenuWidgets() {
        // The screens every test here may open; a menu without a template could not be loaded.
        for (Menu menu : {A, B, C, X, Y}) Screen(menu, Still());
    }
    // A component on a new inactive object with a button, set up by `configure`, then
    // activated and given its first frame.
    template <class T>
    T& Make(const std::function<void(T&)>& configure = {}, GameObject* parent = nullptr) {
        GameObject* object =
            GameObject::Create("Widget", parent != nullptr ? parent : canvasObject);
        // An object that was active from the start could run the widget's start-up code before
        // `configure` has set its fields.
        object->SetActive(false);
        object->AddComponent<Platform::Image>();
        object->AddComponent<Platform::Button>();
        T& widget = object->AddComponent<T>();
        // Calling an empty std::function throws, so the default argument has to be tested for
        // first.
        if (configure) configure(widget);
        object->SetActive(true);
        // Start-up work that waits for the first frame, such as looking up the button, has to be
        // done before a test clicks.
        Frames(1);
        return widget;
    }
    static void Click(Platform::Component& widget) {
        // Goes through the Button, so a click also proves that the widget attached itself to it.
        // The object must have a Button, as Make ensures.
        widget.GetComponent<Platform::Button>()->Click();
    }
    void Visit(const std::vector<Menu>& menus) {
        // Starts from an empty history with the three screens hidden, then moves the given menus
        // in one after another. Visit({A, B, C}) leaves C current and a history of A, B, C. Popups
        // are left as they are.
        manager->menuBreadcrumbs.clear();
        for (Menu menu : {A, B, C}) manager->HideMenu(menu, true);
        for (Menu menu : menus) manager->MoveMenuIn(menu);
    }
};

}  // namespace UITest

using UITest::MenuWidgets;

TEST_F(MenuWidgets, AMenuButtonDrivesTheManager) {
    struct Case {
        const char* what;
        Action action;
        Menu menu;
        std::vector<Menu> skips;
        Menu current;
        std::vector<Menu> history;
        std::vector<Menu> popups;
    };
    // Every row starts at C with history A, B, C and popup Y open. Moving in A, which is already
    // in the history, cuts it back to A instead of adding a second entry. Toggling the current
    // menu C acts as going back, to B, while ToggleIfNotCurrent leaves C alone. Going back with B
    // skipped lands on A. Popup X takes the place of Y, and actions that need a menu do nothing
    // with None.
    const std::vector<Case> cases = {
        {"none", Action::None, B, {}, C, {A, B, C}, {Y}},
        {"move in", Action::MoveIn, A, {}, A, {A}, {Y}},
        {"move out", Action::MoveOut, C, {}, Menu::None, {}, {Y}},
        {"toggle", Action::Toggle, A, {}, A, {A}, {Y}},
        {"toggle to the current menu", Action::Toggle, C, {}, B, {A, B}, {Y}},
        {"back", Action::Back, Menu::None, {}, B, {A, B}, {Y}},
        {"back, skipping", Action::Back, Menu::None, {B}, A, {A}, {Y}},
        {"popup", Action::Popup, X, {}, C, {A, B, C}, {X}},
        {"toggle if not current, current", Action::ToggleIfNotCurrent, C, {}, C, {A, B, C}, {Y}},
        {"toggle if not current", Action::ToggleIfNotCurrent, B, {}, B, {A, B}, {Y}},
        {"toggle without a menu", Action::Toggle, Menu::None, {}, C, {A, B, C}, {Y}},
        {"popup without a menu", Action::Popup, Menu::None, {}, C, {A, B, C}, {Y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Visit({A, B, C});
        // Undoes the popup row, which leaves X open, so that the next row starts with Y alone
        // again.
        manager->HideAllPopups();
        manager->ShowPopup(Y, std::nullopt, false);
        auto& button = Make<MenuButton>([&c](MenuButton& b) {
            b.action = c.action;
            b.menu = c.menu;
            b.menusToSkipWhenGoingBack = c.skips;
        });
        Click(button);
        // The manager's state is compared after the moves have finished, not in the middle of one.
        Settle();
        EXPECT_EQ(manager->currentMenu, c.current);
        EXPECT_EQ(manager->menuBreadcrumbs, c.history);
        EXPECT_EQ(manager->popups, c.popups);
        // Takes the old button off the canvas before the next row makes its own.
        GameObject::DestroyImmediate(&button.gameObject());
    }
}

TEST_F(MenuWidgets, TheBuiltActionReadsItsMenuWhenItRunsAfterTheStepsBeforeIt) {
    Visit({A});
    CallLog order;
    // The button is built for B and changed to C afterwards. Ending on C shows that the action
    // looks up `menu` when it runs and does not keep the value it was built with.
    auto& button = Make<MenuButton>([](MenuButton& b) {
        b.action = Action::Toggle;
        b.menu = B;
    });
    button.beforeCallback.Add([&] { order.push_back("before:" + NameOf(manager->currentMenu)); });
    button.beforeCallback.Add([&] { order.push_back("before again"); });
    button.menu = C;  // after the action was built
    Click(button);
    // Checked before any further frame, so the added steps run within the click itself, in the
    // order added. The menu recorded by the first is still the old one, so they come before the
    // move.
    EXPECT_EQ(order, (CallLog{"before:MainMenu", "before again"}));
    Settle();
    EXPECT_EQ(manager->currentMenu, C);

    // OnClick is the click itself.
    button.menu = A;
    // The same action as a click through the Button, this time moving back to A.
    button.OnClick();
    Settle();
    EXPECT_EQ(manager->currentMenu, A);
}

TEST_F(MenuWidgets, AConditionalButtonPicksItsTargetAtEachClick) {
    struct Case {
        Menu original;
        bool condition;
        Menu current;
    };
    // The condition chooses between the button's own menu and conditionalMenu, here C. In the
    // third row it is true, but the button had no menu when its action was built, so the click
    // leaves A current.
    const std::vector<Case> cases = {
        {B, false, B},
        {B, true, C},
        // No action was built for a button without a menu, whatever its condition.
        {Menu::None, true, A},
        {Menu::None, false, A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << NameOf(c.original) << " " << c.condition);
        Visit({A});
        auto& button = Make<Switch>([&c](Switch& b) {
            b.action = Action::Toggle;
            b.menu = c.original;
            b.conditionalMenu = C;
        });
        // The configured menu is kept separately because a click may overwrite `menu`; without it
        // the button could not return to its own target.
        EXPECT_EQ(button.originalMenu, c.original);
        button.condition = c.condition;
        Click(button);
        Settle();
        EXPECT_EQ(manager->currentMenu, c.current);
        // The choice is written to `menu` even in the row where no action follows: a button with
        // menu None ends up holding C while the current menu stays A.
        EXPECT_EQ(button.menu, c.condition ? C : c.original);
        GameObject::DestroyImmediate(&button.gameObject());
    }
}

TEST_F(MenuWidgets, AnExcluderShowsOnlyInOrOutsideItsMenus) {
    struct Case {
        bool showOnlyInMenuList;
        Menu current;
        bool enabled;
        bool shown;
    };
    // With {A, B} as the list, an enabled excluder shows its object when the current menu's being
    // in the list agrees with showOnlyInMenuList. A disabled one hides it either way, even for A
    // with the flag set. None is outside the list, so it is shown when the flag is off.
    const std::vector<Case> cases = {
        {true, A, true, true},           {true, C, true, false},  {false, A, true, false},
        {false, C, true, true},          {true, A, false, false}, {false, C, false, false},
        {false, Menu::None, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.showOnlyInMenuList << NameOf(c.current) << c.enabled);
        GameObject* object = GameObject::Create("Excluded", canvasObject);
        auto& excluder = object->AddComponent<Zelkor::UI::MenuExcluder>();
        EXPECT_TRUE(excluder.isEnabled);  // set when created
        excluder.showOnlyInMenuList = c.showOnlyInMenuList;
        excluder.menuList = {A, B};
        excluder.isEnabled = c.enabled;
        // Set directly, without moving any screen, since the decision depends on the manager's
        // current menu and not on a screen being visible.
        manager->currentMenu = c.current;
        EXPECT_EQ(ZelkorMenu::DrawIfNeeded(*object), c.shown);
        // DrawIfNeeded does two things, returning the decision and applying it to the object, and
        // both are checked.
        EXPECT_EQ(object->activeSelf(), c.shown);
    }
}

TEST_F(MenuWidgets, ADismissButtonClosesItsPopupAndShowsOnlyWhenItMay) {
    manager->ShowPopup(X, std::nullopt, false);
    GameObject& popup = *Loaded(X);
    // Made under the popup, because the button learns which popup to close from the screen it sits
    // in.
    auto& dismiss = Make<Zelkor::UI::DismissPopupButton>({}, &popup);
    EXPECT_EQ(dismiss.popup, X);  // from the screen's name
    struct Case {
        std::optional<MenuParameters> parameters;
        bool enabled;
    };
    // Without the "dismissible" entry the button stays enabled. When the entry is there its text
    // must be exactly "True": the lower-case "true" disables the button just as "False" does.
    const std::vector<Case> cases = {
        {std::nullopt, true},
        {MenuParameters{}, true},
        {MenuParameters{{"dismissible", "True"}}, true},
        {MenuParameters{{"dismissible", "False"}}, false},
        {MenuParameters{{"dismissible", "true"}}, false},
        {MenuParameters{{"other", "False"}}, true},
    };
    for (const Case& c : cases) {
        // The same button goes through every row, so Init must work the answer out afresh. The
        // last row leaves it enabled, ready for the click below.
        dismiss.Init(c.parameters);
        EXPECT_EQ(dismiss.image->enabled(), c.enabled);
    }
    Click(dismiss);
    EXPECT_TRUE(manager->popups.empty());
    // Checks the popup's own callbacks as well as the list: the hidden step is logged first, then
    // the one that follows it.
    EXPECT_EQ(events, (CallLog{"hidden:RateUsPopup", "after:RateUsPopup"}));

    // The dismisser hides its popup the same way when asked.
    manager->ShowPopup(Y, std::nullopt, false);
    GameObject* holder = GameObject::Create("Holder", Loaded(Y));
    auto& dismisser = holder->AddComponent<Zelkor::UI::PopupDismisser>();
    // The dismisser has its popup after one frame, taken from the screen above its holder.
    Frames(1);
    EXPECT_EQ(dismisser.popup, Y);
    dismisser.Dismiss();
    EXPECT_TRUE(manager->popups.empty());
}

TEST_F(MenuWidgets, ADismissButtonNeedsAButton) {
    GameObject* object = GameObject::Create("NoButton", Loaded(A) ? Loaded(A) : canvasObject);
    object->AddComponent<Zelkor::UI::DismissPopupButton>();
    std::vector<std::string> failures;
    // Subscribed after the component was added, so the failure collected below is raised in the
    // frame and not by AddComponent. Other kinds of message are ignored, which keeps the count at
    // one.
    const Platform::EventToken token = Platform::Log::Subscribe([&](const Platform::LogMessage& m) {
        if (m.kind == Platform::LogKind::UncaughtFailure) failures.push_back(m.text);
    });
    Frames(1);
    Platform::Log::Unsubscribe(token);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("DismissPopupButton on \"NoButton\" needs a button"),
              std::string::npos);
}

TEST_F(MenuWidgets, ACatcherClosesTheTopPopupWhenTappedWhileItMay) {
    for (bool dismissible : {true, false}) {
        SCOPED_TRACE(dismissible);
        manager->HideAllPopups();
        // Y lies under X in both rounds, so that a tap which closed more than the top popup would
        // be noticed.
        manager->ShowPopup(Y, std::nullopt, false);
        const std::optional<MenuParameters> parameters =
            dismissible ? std::nullopt : std::optional(MenuParameters{{"dismissible", "False"}});
        manager->ShowPopup(X, parameters, false);
        GameObject& popup = *Loaded(X);
        GameObject* backdrop = popup.FindChild("Backdrop");
        // The popup object can be the same one in the second round, so a backdrop already on it is
        // used again instead of being stacked.
        if (backdrop == nullptr) {
            backdrop = GameObject::Create("Backdrop", &popup);
            auto& rect = Platform::RectTransform::Of(*backdrop);
            // Anchors at opposite corners and a zero size difference stretch a rectangle over its
            // parent. Both the backdrop and the popup need this, or the tap at (480, 270) could
            // land outside the catcher.
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
            backdrop->AddComponent<Platform::Image>();
            backdrop->AddComponent<Zelkor::UI::PopupInputCapture>();
            Platform::RectTransform::Of(popup).SetAnchorMin({0, 0});
            Platform::RectTransform::Of(popup).SetAnchorMax({1, 1});
            Platform::RectTransform::Of(popup).SetSizeDelta({0, 0});
        }
        auto* capture = backdrop->GetComponent<Zelkor::UI::PopupInputCapture>();
        // The backdrop may have been added after ShowPopup ran, so the popup's parameters are
        // handed to it here.
        capture->Init(parameters);
        EXPECT_EQ(capture->dismissible, dismissible);
        Frames(1);

        // A tap while the manager's input is locked does nothing.
        manager->DisableInput();
        // Down and up at the same point make a tap, and both are handled in the single frame that
        // follows.
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, {480, 270}});
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, {480, 270}});
        Frames(1);
        // The popup is still open although X may be dismissible in this round, so the lock alone
        // stopped the tap.
        EXPECT_EQ(manager->popups, (std::vector<Menu>{Y, X}));
        manager->EnableInput();

        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, {480, 270}});
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, {480, 270}});
        Frames(1);
        // A permitted tap closes X and leaves Y open; a refused one leaves both.
        const std::vector<Menu> left = dismissible ? std::vector<Menu>{Y} : std::vector<Menu>{Y, X};
        EXPECT_EQ(manager->popups, left);
        // Lets the closing popup finish before the next round shows it again.
        Settle();
    }
}

TEST_F(MenuWidgets, ACatchersDismissibilityComesFromTheParameters) {
    auto& capture =
        GameObject::Create("Catcher", canvasObject)->AddComponent<Zelkor::UI::PopupInputCapture>();
    struct Case {
        std::optional<MenuParameters> parameters;
        bool dismissible;
    };
    // A refusing row comes before permitting ones on the same catcher, so an earlier refusal must
    // not stick. Text other than "True", such as "no", refuses, while a missing entry permits.
    const std::vector<Case> cases = {
        {MenuParameters{{"dismissible", "False"}}, false}, {std::nullopt, true},
        {MenuParameters{{"dismissible", "no"}}, false},    {MenuParameters{}, true},
        {MenuParameters{{"dismissible", "True"}}, true},
    };
    for (const Case& c : cases) {
        capture.Init(c.parameters);
        EXPECT_EQ(capture.dismissible, c.dismissible);
    }
}

TEST_F(MenuWidgets, AnExitButtonQuits) {
    auto& exit = Make<Zelkor::UI::ExitButton>();
    // The click sets a request on the runtime and does not end the process, so the test can look
    // at the flag before and after.
    EXPECT_FALSE(runtime.quitRequested());
    Click(exit);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(MenuWidgets, AnExitButtonsClickCanBeReplaced) {
    auto& exit = Make<QuietExit>();
    Click(exit);
    Click(exit);
    // The button calls OnClick virtually, so the override runs in place of the quitting version,
    // once for each click.
    EXPECT_EQ(exit.clicks, 2);
    EXPECT_FALSE(runtime.quitRequested());
}

TEST_F(MenuWidgets, APlaceholderPullsInItsPartWithMergedParameters) {
    CallLog log;
    ScreenContent part = Still();
    // The part carries one recorder on its root and one on a child that is switched off. The log
    // below holds just "part:init", so inactive children are passed over.
    part.build = [&log](GameObject& root) {
        root.AddComponent<ScriptRecorder>(log, "part");
        GameObject* off = GameObject::Create("Off", &root);
        off->AddComponent<ScriptRecorder>(log, "off");
        off->SetActive(false);
    };
    Part("Coins", part);
    GameObject* holder = GameObject::Create("Holder", canvasObject);
    auto& placeholder = holder->AddComponent<Zelkor::UI::UIPlaceholder>();
    // These parameters belong to the placeholder's own prefab and serve as defaults for whatever
    // Init is given.
    placeholder.prefab = ZelkorMenu::CommonPrefab("Coins", {{"a", "1"}, {"b", "2"}});

    placeholder.Init(std::nullopt);
    GameObject* coins = holder->FindChild("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->activeSelf());
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_EQ(LoadedPart("Coins"), nullptr);  // under the placeholder, not the canvas
    EXPECT_EQ(log, (CallLog{"part:init"}));
    EXPECT_EQ(coins->GetComponent<ScriptRecorder>()->last,
              (MenuParameters{{"a", "1"}, {"b", "2"}}));

    // Merging works key by key: "a" keeps its default of 1, the given "b" of 9 replaces 2, and "c"
    // is added.
    placeholder.Init(MenuParameters{{"b", "9"}, {"c", "3"}});
    EXPECT_EQ(holder->childCount(), 1u);  // reused
    EXPECT_EQ(coins->GetComponent<ScriptRecorder>()->last,
              (MenuParameters{{"a", "1"}, {"b", "9"}, {"c", "3"}}));

    // With no parameters at all the part is only shown.
    log.clear();
    // Hidden first, so that the call below has something to show; the empty log then proves that
    // no Init was passed on.
    coins->SetActive(false);
    placeholder.InitWithFullParameters({});
    EXPECT_TRUE(coins->activeSelf());
    EXPECT_TRUE(log.empty());

    // The part is gone as soon as Clear returns, with no frame needed, and clearing an empty
    // placeholder is harmless.
    placeholder.Clear();
    EXPECT_EQ(holder->childCount(), 0u);
    placeholder.Clear();  // nothing left
    EXPECT_EQ(holder->childCount(), 0u);

    // A part without a template: nothing is made.
    placeholder.prefab = ZelkorMenu::CommonPrefab("Missing");
    placeholder.Init();
    // The placeholder stays empty and Init returns normally, so a part that cannot be loaded is
    // not an error for the caller.
    EXPECT_EQ(holder->childCount(), 0u);
}
