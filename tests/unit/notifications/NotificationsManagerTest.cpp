// The local notifications' table: allowed hours, scheduling, and handing the table to the
// device's plugin.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "notifications/NotificationsConfig.h"
#include "notifications/NotificationsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/NotificationPlugin.h"
#include "platform/settings/Settings.h"
#include "platform/time/WallClock.h"
#include "support/ScopedTimeZone.h"

using Platform::WallClock;
using Zelkor::Engagement::NotificationsConfig;
using Zelkor::Engagement::NotificationsManager;
using DateTime = Platform::WallClock::DateTime;

namespace {

// 2027-01-01 10:00:00 UTC.
constexpr double kNow = 1'798'797'600;

// A plugin that records what it is handed.
class RecordingPlugin : public Platform::NotificationPlugin {
public:
    // One addNotification call, with its arguments in the order they came. The field when holds
    // Unix time in milliseconds, not a delay: the test of long delays compares it with kNow * 1000
    // plus the delay.
    struct Added {
        int id;
        std::int64_t when;
        std::string title, text, info;
    };
    std::vector<Added> added;
    std::vector<int> cancelled;
    // Counted apart from added, so a test can tell one hand-over of two entries from two
    // hand-overs.
    int flushes = 0;
    void addNotification(int id, std::int64_t when, const std::string& title,
                         const std::string& text, const std::string& info) override {
        added.push_back({id, when, title, text, info});
    }
    void cancelNotification(int id) override { cancelled.push_back(id); }
    void Update(double) override {}
    void Flush() override { ++flushes; }
};

// Runs each test at a fixed time, 10:00 on 1 January 2027 in UTC. The table and the plugin are
// static in NotificationsManager and outlive a test, so both the constructor and the destructor
// reset them. The zone is declared first so that it is in force before the runtime is built and
// until after it is destroyed.
class NotificationsTest : public ::testing::Test {
protected:
    TestSupport::ScopedTimeZone zone{"UTC"};
    Platform::Runtime runtime;
    // Borrowed: NotificationsManager owns the plugin once the constructor has run. It must not be
    // read after a test calls Reset, which drops that plugin.
    RecordingPlugin* plugin = nullptr;

    NotificationsTest() {
        WallClock::StartAt(kNow);
        // Reset has to come before SetPlugin, as the other order would drop the recording plugin
        // again.
        NotificationsManager::Reset();
        auto recording = std::make_unique<RecordingPlugin>();
        // Taken before the move, because recording is null afterwards.
        plugin = recording.get();
        NotificationsManager::SetPlugin(std::move(recording));
    }
    ~NotificationsTest() override {
        NotificationsManager::Reset();
        // The clock is shared by the whole process, so a fixed time left in place would leak into
        // later tests.
        WallClock::UseSystemClock();
    }
    // Creates a manager on a new object. The ranges are set after AddComponent has returned, and
    // an empty list allows every hour.
    NotificationsManager& Manager(std::vector<NotificationsManager::Range> ranges = {}) {
        auto& manager = Platform::GameObject::Create("Notifications")->AddComponent<NotificationsManager>();
        manager.hourRanges = std::move(ranges);
        return manager;
    }
    // A local time in January 2027. The zone is UTC, so At(1, 10, 0) is the same moment as kNow.
    static DateTime At(int day, int hour, int minute, int second = 0) {
        return DateTime(2027, 1, day, hour, minute, second, WallClock::DateKind::Local);
    }
};

}  // namespace

// A time inside a window, both ends included, stays as it is. Any other time moves forward, never
// back, to the next window's start: 13:15 lies between 12:00 and 18:00 and becomes 18:00, though
// 12:00 is nearer.
TEST_F(NotificationsTest, TimesMoveIntoTheNearestAllowedWindow) {
    struct Case {
        std::vector<NotificationsManager::Range> ranges;
        DateTime desired, expected;
    };
    // Only hours and minutes are replaced, so 23:30:15 becomes 09:00:15 on the next day and
    // 06:59:59 becomes 09:00:59. The windows need not be sorted: with 18:00 listed first, 22:00
    // still finds 09:00 on day 2.
    const std::vector<Case> cases = {
        {{}, At(1, 3, 7), At(1, 3, 7)},
        {{{"09:00", "21:00"}}, At(1, 23, 30, 15), At(2, 9, 0, 15)},
        {{{"09:00", "21:00"}}, At(1, 12, 0), At(1, 12, 0)},
        {{{"09:00", "21:00"}}, At(1, 21, 0), At(1, 21, 0)},
        {{{"09:00", "21:00"}}, At(1, 6, 59, 59), At(1, 9, 0, 59)},
        {{{"09:00", "12:00"}, {"18:00", "21:00"}}, At(1, 13, 15), At(1, 18, 0)},
        {{{"18:00", "21:00"}, {"09:00", "12:00"}}, At(1, 22, 0), At(2, 9, 0)},
        // Windows across midnight hold the late evening and the early morning.
        {{{"22:00", "06:00"}}, At(1, 23, 30), At(1, 23, 30)},
        {{{"22:00", "06:00"}}, At(1, 3, 0), At(1, 3, 0)},
        {{{"22:00", "06:00"}}, At(1, 12, 0), At(1, 22, 0)},
        {{{"22:00", "06:00"}}, At(1, 6, 1), At(1, 22, 0)},
    };
    for (const Case& c : cases) {
        // No game object is needed here, since the search works from hourRanges and the time
        // passed in.
        NotificationsManager manager;
        manager.hourRanges = c.ranges;
        const DateTime found = manager.FindValidTime(c.desired);
        EXPECT_EQ(found, c.expected) << c.desired.Hour() << ":" << c.desired.Minute() << " -> "
                                     << found.Day() << " " << found.Hour() << ":" << found.Minute();
    }
}

// Scheduling an id again replaces its entry. The last argument tells whether the allowed hours are
// ignored.
TEST_F(NotificationsTest, SchedulingKeepsOneEntryPerIdAndIgnoresShortDelays) {
    Manager({{"09:00", "21:00"}});
    NotificationsManager::ScheduleNotificationInSeconds(NotificationsConfig::GIFT_ID, 60, "a", "b", "", false);
    NotificationsManager::ScheduleNotificationInSeconds(NotificationsConfig::GIFT_ID, 120, "c", "d", "i", false);
    // This request ignores the windows, and 10:00 is allowed anyway, so only its short delay can
    // keep it out of the table.
    NotificationsManager::ScheduleNotificationInSeconds(7, 10, "short", "", "", true);
    NotificationsManager::ScheduleNotificationAt(8, kNow + 5, "gift soon", "", "", false);
    NotificationsManager::ScheduleNotificationAt(9, kNow - 100, "passed", "", "", false);
    ASSERT_EQ(NotificationsManager::notifications.size(), 1u);
    const auto& gift = NotificationsManager::notifications.at(NotificationsConfig::GIFT_ID);
    // 120 s after 10:00, from the second call; the first would have given 10:01.
    EXPECT_EQ(gift.notificationTimeLocal, At(1, 10, 2));
    EXPECT_EQ(gift.title, "c");
    EXPECT_EQ(gift.text, "d");
    EXPECT_EQ(gift.info, "i");

    // At 10:00 a reminder 12 hours ahead falls at 22:00 and moves to the next morning.
    NotificationsManager::ScheduleNotificationAt(4, kNow + 12 * 3600, "t", "x", "", false);
    EXPECT_EQ(NotificationsManager::notifications.at(4).notificationTimeLocal, At(2, 9, 0));
}

// The windows live in a manager, so without one a request that must respect them is dropped, while
// one that ignores them needs no manager.
TEST_F(NotificationsTest, WithoutAManagerOnlyRequestsThatIgnoreTheWindowsAreKept) {
    NotificationsManager::ScheduleNotificationInSeconds(2, 60, "t", "x", "", false);
    EXPECT_TRUE(NotificationsManager::notifications.empty());
    NotificationsManager::ScheduleNotificationInSeconds(2, 60, "t", "x", "", true);
    EXPECT_EQ(NotificationsManager::notifications.size(), 1u);
}

TEST_F(NotificationsTest, DelaysOfWeeksReachThePluginWhole) {
    Manager();
    // 30 days are 2,592,000 s, or 2,592,000,000 ms. That is above INT_MAX (2,147,483,647), so the
    // delay has to stay 64 bits wide all the way to the plugin.
    constexpr std::int64_t k30Days = 30LL * 86'400;
    NotificationsManager::ScheduleNotificationInSeconds(1, k30Days, "gift", "gems", "", true);
    const auto& entry = NotificationsManager::notifications.at(1);
    // The exact comparison below relies on the clock standing still between scheduling and this
    // call.
    const std::int64_t delay = NotificationsManager::RemainingDelayMilliseconds(entry, WallClock::LocalNow());
    EXPECT_EQ(delay, k30Days * 1000);
    EXPECT_GT(delay, INT_MAX);
    NotificationsManager::HandOver();
    ASSERT_EQ(plugin->added.size(), 1u);
    EXPECT_EQ(plugin->added[0].when, static_cast<std::int64_t>(kNow) * 1000 + k30Days * 1000);
    EXPECT_EQ(plugin->added[0].title, "gift");
}

TEST_F(NotificationsTest, PauseAndQuitHandTheTableOverAndDueEntriesLeaveIt) {
    auto& manager = Manager();
    NotificationsManager::ScheduleNotificationInSeconds(2, 60, "day", "x", "", true);
    NotificationsManager::ScheduleNotificationInSeconds(3, 3600, "week", "y", "", true);

    manager.OnApplicationPause(false);  // resuming hands nothing over
    EXPECT_TRUE(plugin->added.empty());
    // Goes through the runtime rather than the manager, so it also checks that the pause reaches
    // the component.
    runtime.SetApplicationPaused(true);
    ASSERT_EQ(plugin->added.size(), 2u);
    EXPECT_EQ(plugin->flushes, 1);
    EXPECT_EQ(NotificationsManager::notifications.size(), 2u);

    // Once id 2 is due it is handed over one last time and leaves the table.
    WallClock::StartAt(kNow + 120);
    runtime.DeliverQuit();
    // Two from the pause and the same two again at quit. Entries that are not yet due stay in the
    // table and are handed over each time.
    ASSERT_EQ(plugin->added.size(), 4u);
    EXPECT_EQ(plugin->added[2].id, 2);
    EXPECT_EQ(NotificationsManager::notifications.size(), 1u);
    EXPECT_TRUE(NotificationsManager::notifications.contains(3));

    // A later hand-over does not show it again.
    NotificationsManager::HandOver();
    ASSERT_EQ(plugin->added.size(), 5u);
    EXPECT_EQ(plugin->added[4].id, 3);
}

// An entry leaves the table when it is cancelled, which also tells the plugin, or when the plugin
// reports it delivered and its time has come.
TEST_F(NotificationsTest, DeliveredAndCancelledEntriesLeaveTheTable) {
    Manager();
    NotificationsManager::ScheduleNotificationInSeconds(1, 60, "gift", "x", "", true);
    NotificationsManager::ScheduleNotificationInSeconds(2, 60, "day", "x", "", true);
    NotificationsManager::ScheduleNotificationInSeconds(3, 60, "week", "x", "", true);
    NotificationsManager::CancelNotification(1);
    EXPECT_EQ(plugin->cancelled, std::vector<int>{1});
    EXPECT_FALSE(NotificationsManager::notifications.contains(1));

    WallClock::StartAt(kNow + 61);
    // Id 3 was scheduled again for later after the plugin got the earlier one: it stays.
    NotificationsManager::ScheduleNotificationInSeconds(3, 600, "week", "x", "", true);
    // The event carries only an id, so the entry's time decides: id 2 was due at kNow + 60 and
    // goes, id 3 is now due at kNow + 661 and stays.
    plugin->OnDelivered.Raise(2);
    plugin->OnDelivered.Raise(3);
    EXPECT_FALSE(NotificationsManager::notifications.contains(2));
    EXPECT_TRUE(NotificationsManager::notifications.contains(3));
}

TEST_F(NotificationsTest, WithTheServiceSwitchedOffNoPluginIsMade) {
    // Drops the fixture's plugin; otherwise Plugin() would return that one whatever the settings
    // say.
    NotificationsManager::Reset();
    // The settings are shared by the process, so a copy is kept and put back at the end. The
    // checks in between are EXPECT, not ASSERT, so a failed one does not skip the restore.
    Platform::Settings saved = Platform::Settings::Current();
    Platform::Settings::Current().LoadText(R"({"services": {"notifications": false}})");
    Manager();
    EXPECT_EQ(NotificationsManager::Plugin(), nullptr);
    NotificationsManager::ScheduleNotificationInSeconds(2, 60, "t", "x", "", true);
    NotificationsManager::HandOver();  // nothing to hand to; no failure
    Platform::Settings::Current() = saved;
}
