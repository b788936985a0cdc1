/*
 * Checks that a LogShown component sends a "shown" event each time ZelkorMenu draws its element,
 * and none when the element is held back. The tests draw the parent "Shop" and rely on the draw
 * reaching its child "Banner". The component is itself a drawable, so its own isEnabled and the
 * other drawables on the object decide together whether anything is sent.
 */
#include "reporting/ui/LogShown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "ui/IDrawable.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;
using Zelkor::Reporting::UI::LogShown;
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;
using Zelkor::UI::ZelkorMenu;

namespace ReportingTest {

// A drawable that always says no.
class RefusingDrawable : public Platform::Component, public Zelkor::UI::IDrawable {
public:
    bool ShouldDraw() override { return false; }
    void OnDraw() override {}
};

class ShownEvents : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Platform::GameObject* object = Platform::GameObject::Create("UIManager");
        object->SetActive(false);
        manager = &object->AddComponent<UIManager>();
        object->SetActive(true);
        manager->currentMenu = Menu::WeaponsMenu;
    }

    Platform::Runtime runtime;
    UIManager* manager = nullptr;
};

}  // namespace ReportingTest

TEST_F(ShownEvents, EveryDrawSendsTheElementAndTheMenuItWasMadeIn) {
    Platform::GameObject* screen = Platform::GameObject::Create("Shop");
    Platform::GameObject* banner = Platform::GameObject::Create("Banner", screen);
    // The object is active, so set-up runs within this call and takes WeaponsMenu; the change to
    // SuitsMenu below comes too late to show in the events.
    LogShown& shown = banner->AddComponent<LogShown>();
    EXPECT_TRUE(shown.isEnabled);  // the drawable's own set-up ran
    manager->currentMenu = Menu::SuitsMenu;

    ZelkorMenu::DrawObject(*screen, std::nullopt);
    ZelkorMenu::DrawObject(*screen, std::nullopt);
    ASSERT_EQ(QueuedNames(), (std::vector<std::string>{"shown", "shown"}));
    for (const auto& event : BI::eventsQueue) {
        EXPECT_EQ(TextOf(event, "id"), "Shop.Banner");
        EXPECT_EQ(TextOf(event, "menu"), "WeaponsMenu");
    }
    // The id and the menu: the keys added for each event do not pile up in the component's own
    // record.
    EXPECT_EQ(shown.data->Count(), 2);
}

TEST_F(ShownEvents, NothingIsSentWhenTheElementIsNotDrawn) {
    Platform::GameObject* screen = Platform::GameObject::Create("Shop");
    Platform::GameObject* banner = Platform::GameObject::Create("Banner", screen);
    LogShown& shown = banner->AddComponent<LogShown>();
    shown.isEnabled = false;
    ZelkorMenu::DrawObject(*screen, std::nullopt);
    EXPECT_TRUE(BI::eventsQueue.empty());
    // A refused draw also switches the object off, rather than just skipping it.
    EXPECT_FALSE(banner->activeSelf());

    // Another drawable on the object that says no keeps it undrawn too.
    shown.isEnabled = true;
    // LogShown is enabled again, so only this second drawable can be what stops the event.
    banner->AddComponent<RefusingDrawable>();
    ZelkorMenu::DrawObject(*screen, std::nullopt);
    EXPECT_TRUE(BI::eventsQueue.empty());
}
