/*
 * Checks that a LogClicks component turns clicks on its button into "click" events carrying the
 * element's id and a menu name. The fixture puts up a UIManager, whose currentMenu the component
 * reads, and builds buttons under named parents. Events are read straight from BI's static queue,
 * as no pipeline runs that could send them.
 */
#include "reporting/ui/LogClicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "ui/UIManager.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;
using Zelkor::Reporting::UI::LogClicks;
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;

namespace ReportingTest {

class ClickEvents : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Platform::GameObject* object = Platform::GameObject::Create("UIManager");
        object->SetActive(false);
        manager = &object->AddComponent<UIManager>();
        object->SetActive(true);
    }

    // A button named `name` under a parent named `parent`, logging its clicks.
    LogClicks& Button(const std::string& name, const std::string& parent) {
        // Both components go on while the object is inactive, and activation comes last, so
        // LogClicks finds the button when it is set up. Activation is also when it takes the
        // current menu, so a test must set currentMenu before this call.
        Platform::GameObject* holder = Platform::GameObject::Create(parent);
        Platform::GameObject* object = Platform::GameObject::Create(name, holder);
        object->SetActive(false);
        object->AddComponent<Platform::Button>();
        LogClicks& log = object->AddComponent<LogClicks>();
        object->SetActive(true);
        return log;
    }

    Platform::Runtime runtime;
    UIManager* manager = nullptr;
};

}  // namespace ReportingTest

TEST_F(ClickEvents, EveryClickSendsTheElementAndTheMenuItWasMadeIn) {
    struct Case {
        std::string name;
        std::string parent;
        std::string id;
    };
    // The second id would take 20 + 1 + 40 = 61 characters, over the limit of 50, so the parent is
    // left out.
    const std::vector<Case> cases = {
        {"Play", "Menu", "Menu.Play"},
        {std::string(40, 'b'), std::string(20, 'p'), std::string(40, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this the second case would also find the two clicks of the first.
        BI::eventsQueue.clear();
        manager->currentMenu = Menu::GameOverMenu;
        LogClicks& log = Button(c.name, c.parent);
        manager->currentMenu = Menu::MainMenu;  // the menu of creation counts
        auto& button = *log.GetComponent<Platform::Button>();
        button.Click();
        button.Click();
        ASSERT_EQ(QueuedNames(), (std::vector<std::string>{"click", "click"}));
        for (const auto& event : BI::eventsQueue) {
            EXPECT_EQ(TextOf(event, "id"), c.id);
            EXPECT_EQ(TextOf(event, "menu"), "GameOverMenu");
        }
        // Each event is its own record; the component's keys stay as built.
        EXPECT_NE(BI::eventsQueue[0], BI::eventsQueue[1]);
        // Only the id and the menu. If clicks wrote into this record, keys such as "event" and
        // "curTime" would raise the count.
        EXPECT_EQ(log.data->Count(), 2);
    }
}

TEST_F(ClickEvents, WithoutAMenuManagerTheMenuIsNone) {
    // Destroyed at once, before the button is built; `manager` must not be used after this.
    Platform::GameObject::DestroyImmediate(&manager->gameObject());
    LogClicks& log = Button("Play", "Menu");
    log.OnClick();
    ASSERT_EQ(QueuedNames(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(TextOf(BI::eventsQueue.front(), "menu"), "None");
}

TEST_F(ClickEvents, NeedsAButton) {
    std::vector<std::string> failures;
    const Platform::EventToken token = Platform::Log::Subscribe([&](const Platform::LogMessage& m) {
        if (m.kind == Platform::LogKind::UncaughtFailure) failures.push_back(m.text);
    });
    // The object is active, so set-up runs inside AddComponent. Its failure does not reach the
    // caller but arrives as a log message, hence the subscription.
    Platform::GameObject::Create("Plain")->AddComponent<LogClicks>();
    Platform::Log::Unsubscribe(token);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("LogClicks on \"Plain\" needs a button"), std::string::npos);
}
