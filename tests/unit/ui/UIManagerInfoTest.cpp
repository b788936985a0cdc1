/*
 * Checks the information popup that the manager opens for messages, for reported errors and for a
 * state that cannot be read. A recorder on the popup keeps the parameters it was given, and the
 * close button's image tells whether it may be dismissed. The later fixture adds a broken state
 * file on top of the first one, so a failed load travels through the manager to the popup and then
 * to a quit request. Static state touched on the way is reset when that fixture ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "reporting/BI.h"
#include "reporting/ErrorReporter.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"
#include "ui/DismissPopupButton.h"

namespace UITest {

// An information popup: its text arrives in the parameters, and a close button shows
// only while it may be dismissed.
class MenuInformation : public MenuWorld {
protected:
    using GameStateManager = Zelkor::GameStateManager;
    static constexpr Menu Info = Menu::InformationPopup;
    static constexpr Menu Other = Menu::GoToShopPopup;

    MenuInformation() {
        ScreenContent info;
        // The recorder writes to the fixture's `log`, which is why the lambda captures `this`; it
        // runs later, when the popup is first loaded.
        info.build = [this](Platform::GameObject& root) {
            root.AddComponent<ScriptRecorder>(log, "info");
            Platform::GameObject* close = Platform::GameObject::Create("Close", &root);
            close->AddComponent<Platform::Image>();
            close->AddComponent<Platform::Button>();
            close->AddComponent<Zelkor::UI::DismissPopupButton>();
        };
        Screen(Info, info);
        Screen(Other);
        Screen(Menu::MainMenu, Still());
        manager->MoveMenuIn(Menu::MainMenu);
    }
    // Call this only after Info has been loaded, since it goes straight through the loaded object.
    // The reference shows whatever the popup received last, so a later ShowInfo changes it.
    const std::optional<MenuParameters>& InfoParameters() const {
        return Loaded(Info)->GetComponent<ScriptRecorder>()->last;
    }
    // The child object is there in both cases; what follows the "dismissible" parameter is the
    // enabled flag of its image.
    bool CloseShown() const {
        return Loaded(Info)->FindChild("Close")->GetComponent<Platform::Image>()->enabled();
    }

    CallLog log;
};

}  // namespace UITest

using UITest::MenuInformation;

TEST_F(MenuInformation, ShowsTheTextAndWhetherItMayBeDismissed) {
    struct Case {
        bool dismissible;
        const char* text;
    };
    // The flag reaches the popup as the text "True" or "False", not as a bool.
    for (const Case& c : {Case{true, "True"}, Case{false, "False"}}) {
        SCOPED_TRACE(c.text);
        manager->ShowInfo("Not enough gems!", c.dismissible, false);
        EXPECT_EQ(manager->popups, (std::vector<Menu>{Info}));
        EXPECT_EQ(InfoParameters(),
                  (MenuParameters{{"text", "Not enough gems!"}, {"dismissible", c.text}}));
        Settle();
        EXPECT_TRUE(Shown(Info));
        EXPECT_EQ(CloseShown(), c.dismissible);
        manager->HideInfo();
        Settle();
        EXPECT_FALSE(Shown(Info));
        EXPECT_TRUE(manager->popups.empty());
    }
}

TEST_F(MenuInformation, ClosesEitherTheOtherPopupsOrTheInformationAlreadyShown) {
    manager->ShowPopup(Other, std::nullopt, false);
    Settle();
    // Not hiding the others: only an information popup would close (none is open, so
    // only its events are raised).
    manager->ShowInfo("one", true, false);
    EXPECT_EQ(events, (CallLog{"hidden:InformationPopup", "after:InformationPopup"}));
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Other, Info}));
    Settle();

    // A second text replaces the first, and the popup stays up once every delayed step
    // of its closing has run.
    events.clear();
    // Other keeps its place at the front of the list, and Info appears once, not twice, because
    // the old one is taken out before the new one is added.
    manager->ShowInfo("two", true, false);
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Other, Info}));
    EXPECT_EQ(InfoParameters(), (MenuParameters{{"text", "two"}, {"dismissible", "True"}}));
    Settle();
    EXPECT_TRUE(Shown(Info));
    EXPECT_TRUE(MovableOf(Info)->isOnScreen);
    EXPECT_EQ(events, (CallLog{"hidden:InformationPopup", "after:InformationPopup"}));

    // Hiding the others closes every popup silently first.
    events.clear();
    manager->ShowInfo("three", false, true);
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Info}));
    Settle();
    // With the last argument true even the information popup that was already open closes without
    // its events, unlike the call before.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Shown(Other));
    EXPECT_TRUE(Shown(Info));
    EXPECT_EQ(InfoParameters(), (MenuParameters{{"text", "three"}, {"dismissible", "False"}}));
}

TEST_F(MenuInformation, ReportedErrorsAreShownWhileTheManagerIsEnabled) {
    // The error is raised on a static event with no call to the manager, so the popup proves that
    // the manager is listening. Error popups may not be dismissed.
    Zelkor::Reporting::ErrorReporter::OnError.Raise("ERROR: boom\ntrace");
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Info}));
    EXPECT_EQ(InfoParameters(),
              (MenuParameters{{"text", "ERROR: boom\ntrace"}, {"dismissible", "False"}}));
    Settle();
    EXPECT_FALSE(CloseShown());

    // The popup of the first error must go, or the empty list expected below would say nothing
    // about the second one.
    manager->HideAllPopups();
    managerObject->SetActive(false);
    Zelkor::Reporting::ErrorReporter::OnError.Raise("ERROR: again");
    EXPECT_TRUE(manager->popups.empty());
    // Activating the manager again makes it listen again; the error raised in between is not shown
    // late.
    managerObject->SetActive(true);
    Zelkor::Reporting::ErrorReporter::OnError.Raise("ERROR: third");
    EXPECT_EQ(manager->popups, (std::vector<Menu>{Info}));
}

namespace UITest {

// Builds on MenuInformation so that a manager is already listening for errors when Load fails.
class MenuStateFailure : public MenuInformation {
protected:
    MenuStateFailure() {
        // A folder where the state file should be: it cannot be read, and there is no
        // backup.
        std::filesystem::create_directories(dir / "dat.a");
        GameStateManager::SetDataPaths(dir.Path().string(), dir.Path().string());
    }
    // The paths, the reports and the game state are static and would leak into later tests. This
    // body runs before `dir` is destroyed, so the reset happens while the folder still exists.
    ~MenuStateFailure() override {
        GameStateManager::Reset();
        Zelkor::Reporting::BI::Reset();
        Zelkor::GameState::instance.reset();
    }

    TestSupport::TempDir dir;
};

}  // namespace UITest

using UITest::MenuStateFailure;

TEST_F(MenuStateFailure, AnUnreadableStateIsShownBeforeTheGameQuits) {
    GameStateManager::Load();
    ASSERT_EQ(manager->popups, (std::vector<Menu>{Info}));
    const std::string text = InfoParameters()->at("text");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check; the rest of the message is left open.
    EXPECT_EQ(text.rfind("Failed to read state:\n", 0), 0u) << text;
    EXPECT_EQ(InfoParameters()->at("dismissible"), "False");
    // The quit is delayed while the message is on screen: not yet requested after 2.5 s, requested
    // by 3.5 s.
    Seconds(2.5);
    EXPECT_FALSE(runtime.quitRequested());
    Seconds(1);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(MenuStateFailure, WithoutTheManagerTheGameQuitsAtOnce) {
    // Destroying the manager at once also clears `instance`. With nobody to show the message there
    // is no delay, and the quit is requested before a single frame runs.
    Platform::GameObject::DestroyImmediate(managerObject);
    EXPECT_EQ(UIManager::instance, nullptr);
    GameStateManager::Load();
    EXPECT_TRUE(runtime.quitRequested());
}
