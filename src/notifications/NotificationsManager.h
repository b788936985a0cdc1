#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/time/WallClock.h"

namespace Platform {
class NotificationPlugin;
}

namespace Zelkor::Engagement {

// Keeps the table of pending local notifications (each under a fixed id), moves their
// times into the allowed hours, and hands the table to the device's notification plugin
// when the application is paused and when it quits. Place it on the object that stays
// alive across scene loads.
//
// The plugin is made from the class named by the settings (notification_plugin_class)
// when the "notifications" service is on; while the game runs it shows what falls due.
class NotificationsManager : public Platform::Component {
public:
    using DateTime = Platform::WallClock::DateTime;

    // An allowed window of local time, "HH:MM" to "HH:MM" (24-hour), both ends included.
    // A window whose end comes before its start runs across midnight.
    struct Range {
        std::string from;
        std::string to;
    };

    struct Notification {
        int id = 0;
        DateTime notificationTimeLocal;
        std::string title;
        std::string text;
        std::string info;
    };

    // Delays of this many seconds or less are ignored.
    static constexpr std::int64_t MIN_DELAY_SECONDS = 10;

    static NotificationsManager* instance;

    // The allowed windows; empty allows any time.
    std::vector<Range> hourRanges;

    // The pending notifications by id.
    static std::map<int, Notification> notifications;

    // Schedules the id `notificationTimeInSeconds` from now (local time), moved into the
    // allowed hours unless `ignoreAllowedRanges` (with no manager the request is then
    // ignored). A delay of MIN_DELAY_SECONDS or less is ignored. An id replaces its entry.
    static void ScheduleNotificationInSeconds(int id, std::int64_t notificationTimeInSeconds,
                                              const std::string& title, const std::string& text,
                                              const std::string& info, bool ignoreAllowedRanges);
    // The same for a moment in Unix seconds; one already passed or less than 11 seconds
    // ahead is ignored.
    static void ScheduleNotificationAt(int id, double desiredTimeUtc, const std::string& title,
                                       const std::string& text, const std::string& info,
                                       bool ignoreAllowedRanges);
    // Removes the id's entry, here and at the plugin.
    static void CancelNotification(int id);

    // `desired` when it lies in an allowed window, else moved forward to the minute the
    // nearest window opens (its seconds kept).
    DateTime FindValidTime(const DateTime& desired) const;
    // Minutes of the day of "HH:MM"; nothing for another form.
    static std::optional<int> ParseMinutes(std::string_view hhmm);

    // Milliseconds from `localNow` to the notification's time (negative when passed).
    static std::int64_t RemainingDelayMilliseconds(const Notification& notification,
                                                   const DateTime& localNow);

    // Hands every pending notification to the plugin (due ones for the last time: they
    // leave the table) and has it keep its schedule.
    static void HandOver();

    // The plugin, made on first use; null when the service is off or its class unknown.
    static Platform::NotificationPlugin* Plugin();
    // Uses `plugin` (null: none) in place of the one the settings name; for tests.
    static void SetPlugin(std::unique_ptr<Platform::NotificationPlugin> plugin);
    // Forgets the table and the plugin.
    static void Reset();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace Zelkor::Engagement
