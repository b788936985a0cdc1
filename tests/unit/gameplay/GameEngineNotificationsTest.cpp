// The come-back notifications the engine schedules when it starts.
#include <gtest/gtest.h>

#include <string>

#include "GameImplTestSupport.h"
#include "gameplay/GameEngine.h"
#include "notifications/NotificationsConfig.h"
#include "notifications/NotificationsManager.h"
#include "platform/services/NotificationPlugin.h"
#include "platform/time/WallClock.h"
#include "support/ScopedTimeZone.h"

using Product::GameEngine;
using Zelkor::Engagement::NotificationsConfig;
using Zelkor::Engagement::NotificationsManager;
using Platform::WallClock;

namespace {

// 2027-01-01 20:59:30 UTC: the first reminder still falls in the 09:00-21:00 window, the
// second after it.
constexpr double kLate = 1'798'837'170;

// The notification table and the plugin are static and the wall clock is global, so each test
// clears the table and sets the clock on the way in and puts both back on the way out.
class ComeBackTest : public RunTesting::RunWorld {
protected:
    // As a member it is built before the constructor's body runs, so the local times in the tests
    // read as UTC whatever the machine's zone.
    TestSupport::ScopedTimeZone zone{"UTC"};

    ComeBackTest() {
        WallClock::StartAt(kLate);
        NotificationsManager::Reset();
        NotificationsManager::SetPlugin(nullptr);
        Levels({{500, "sand"}});
    }
    ~ComeBackTest() override {
        NotificationsManager::Reset();
        WallClock::UseSystemClock();
    }
    // The engine is made inactive so that its titles and texts are in place before activation; the
    // single frame then lets it start and schedule. A notifications manager must already be active
    // by then if reminders are expected.
    GameEngine& StartEngine() {
        Challengers();
        auto& engine = Inactive<GameEngine>("Engine");
        engine.notificationTitles = {"Title A", "Title B"};
        engine.notificationTexts = {"Text A"};
        engine.gameObject().SetActive(true);
        Frames(1);
        return engine;
    }
};

}  // namespace

TEST_F(ComeBackTest, TwoRemindersWithTheListsTextsInTheAllowedHours) {
    auto& manager = Inactive<NotificationsManager>("Notifications");
    manager.hourRanges = {{"09:00", "21:00"}};
    manager.gameObject().SetActive(true);
    StartEngine();

    const auto& table = NotificationsManager::notifications;
    ASSERT_EQ(table.size(), 2u);
    // kLate is 20:59:30 and this entry is expected 60 seconds later, at 21:00:30: the closing
    // minute itself still counts as inside the window.
    const auto& day = table.at(NotificationsConfig::COME_BACK_DAY_ID);
    const auto& week = table.at(NotificationsConfig::COME_BACK_WEEK_ID);
    // Within the frame the engine started in.
    EXPECT_NEAR(day.notificationTimeLocal.SecondsSince(WallClock::DateTime(2027, 1, 1, 21, 0, 30)),
                0, 0.1);
    // 21:01:00 is past the window: the next morning, the seconds kept.
    EXPECT_NEAR(week.notificationTimeLocal.SecondsSince(WallClock::DateTime(2027, 1, 2, 9, 0, 0)),
                0, 0.1);
    // Two titles are on offer, so either may come up for each entry, while the only text must
    // appear in both.
    for (const auto* entry : {&day, &week}) {
        EXPECT_TRUE(entry->title == "Title A" || entry->title == "Title B") << entry->title;
        EXPECT_EQ(entry->text, "Text A");
        EXPECT_EQ(entry->info, "");
    }
}

// The table is static, so it can be read with no manager in the scene.
TEST_F(ComeBackTest, WithoutANotificationsManagerNothingIsScheduled) {
    StartEngine();
    EXPECT_TRUE(NotificationsManager::notifications.empty());
}
