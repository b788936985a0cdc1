/*
 * Keeps a table of pending local notifications and passes it to a platform plugin when the
 * application pauses or quits. Scheduling only writes the table, after moving the time into an
 * allowed window; the plugin learns of an entry in HandOver. Entries still ahead stay in the table
 * and are passed again at the next pause, until they are delivered, cancelled or due. The table
 * and the plugin are static, so scheduling that ignores the windows works without a live manager,
 * while the rest needs one for its hourRanges.
 */
#include "notifications/NotificationsManager.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/services/NotificationPlugin.h"
#include "platform/settings/Settings.h"

namespace Zelkor::Engagement {

namespace {

using Platform::WallClock;

constexpr int kMinutesPerDay = 24 * 60;
constexpr std::int64_t kTicksPerMillisecond = WallClock::DateTime::kTicksPerSecond / 1000;

std::unique_ptr<Platform::NotificationPlugin> plugin;
// Whether the plugin was chosen (made from the settings or set by a test).
bool pluginChosen = false;
// Whether the manager made the plugin (and so lets it go with itself).
bool pluginMadeHere = false;

// A notification the plugin has shown leaves the table, unless it was scheduled again
// for later meanwhile.
void Adopt(std::unique_ptr<Platform::NotificationPlugin> next) {
    plugin = std::move(next);
    if (!plugin) return;
    plugin->OnDelivered.Add([](int id) {
        auto& table = NotificationsManager::notifications;
        auto it = table.find(id);
        if (it != table.end() &&
            NotificationsManager::RemainingDelayMilliseconds(it->second, WallClock::LocalNow()) <= 0) {
            table.erase(it);
        }
    });
}

}  // namespace

NotificationsManager* NotificationsManager::instance = nullptr;
// Keyed by notification id, so there is at most one pending entry per id.
std::map<int, NotificationsManager::Notification> NotificationsManager::notifications;

// Returns minutes since midnight, or nothing for malformed text: "18:05" gives 18 * 60 + 5 = 1085.
std::optional<int> NotificationsManager::ParseMinutes(std::string_view hhmm) {
    const std::size_t colon = hhmm.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        if (digits.empty()) return std::nullopt;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole part must be consumed, so "12:30:00" fails because the minutes text "30:00"
        // stops at its colon; "9:5" passes as 545.
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return value;
    };
    const std::optional<int> hours = number(hhmm.substr(0, colon));
    const std::optional<int> minutes = number(hhmm.substr(colon + 1));
    if (!hours || !minutes || *hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59) {
        return std::nullopt;
    }
    return *hours * 60 + *minutes;
}

// Returns the desired time when it lies in a window, both ends included, or when no window can be
// parsed. Otherwise it moves forward to the nearest window start: with windows from 09:00 to 12:00
// and 18:00 to 21:00, 13:30 is minute 810, the starts are 1170 and 270 minutes away, and the
// result is 18:00. Seconds are carried along, so 13:30:20 becomes 18:00:20.
NotificationsManager::DateTime NotificationsManager::FindValidTime(const DateTime& desired) const {
    if (hourRanges.empty()) return desired;
    const int t = desired.Hour() * 60 + desired.Minute();
    int best = -1;
    for (const Range& range : hourRanges) {
        const std::optional<int> from = ParseMinutes(range.from);
        const std::optional<int> to = ParseMinutes(range.to);
        if (!from || !to) continue;
        // A window whose end comes before its start holds the evening and the morning.
        const bool inside = *from <= *to ? (*from <= t && t <= *to) : (t >= *from || t <= *to);
        if (inside) return desired;
        int delta = *from - t;
        // A start already past today means tomorrow's: from 22:00 to 09:00 is 540 - 1320 = -780,
        // which wraps to 660 minutes.
        if (delta < 0) delta += kMinutesPerDay;
        if (best == -1 || (delta > 0 && delta < best)) best = delta;
    }
    if (best <= 0) return desired;
    return desired.AddSeconds(best * 60.0);
}

// Zero or negative means due. The division drops fractions, so an entry less than a millisecond
// ahead already counts as due.
std::int64_t NotificationsManager::RemainingDelayMilliseconds(const Notification& notification,
                                                             const DateTime& localNow) {
    // Held in 64 bits: a delay of weeks is past what 32-bit milliseconds hold.
    return (notification.notificationTimeLocal.Ticks() - localNow.Ticks()) / kTicksPerMillisecond;
}

void NotificationsManager::ScheduleNotificationInSeconds(int id,
                                                         std::int64_t notificationTimeInSeconds,
                                                         const std::string& title,
                                                         const std::string& text,
                                                         const std::string& info,
                                                         bool ignoreAllowedRanges) {
    // A delay at or under the minimum is ignored, and an earlier entry with the same id stays as
    // it was.
    if (notificationTimeInSeconds <= MIN_DELAY_SECONDS) return;
    DateTime desired;
    try {
        desired = WallClock::LocalNow().AddSeconds(static_cast<double>(notificationTimeInSeconds));
    } catch (const Platform::Exception& e) {
        Platform::Log::Warning("Notification " + std::to_string(id) +
                               " not scheduled: " + e.what());
        return;
    }
    if (!ignoreAllowedRanges) {
        // The windows belong to the manager object, so without one a request that must respect
        // them is dropped.
        if (!instance) return;
        desired = instance->FindValidTime(desired);
    }
    // Scheduling an id again overwrites its entry in place, time and texts alike.
    Notification& entry = notifications[id];
    entry.id = id;
    entry.notificationTimeLocal = desired;
    entry.title = title;
    entry.text = text;
    entry.info = info;
}

void NotificationsManager::ScheduleNotificationAt(int id, double desiredTimeUtc,
                                                  const std::string& title,
                                                  const std::string& text,
                                                  const std::string& info,
                                                  bool ignoreAllowedRanges) {
    // A NaN time fails both comparisons below, so the negated test returns before the cast to an
    // integer.
    const double delay = desiredTimeUtc - WallClock::Now();
    // Whole seconds, cut toward zero; nothing past the dates the clock holds.
    if (!(delay > 0 && delay < WallClock::MAX_UNIX_SECONDS - WallClock::MIN_UNIX_SECONDS)) return;
    ScheduleNotificationInSeconds(id, static_cast<std::int64_t>(delay), title, text, info,
                                  ignoreAllowedRanges);
}

void NotificationsManager::CancelNotification(int id) {
    notifications.erase(id);
    // An entry may already have been handed over, so erasing it from the table alone would not
    // withdraw it from the plugin.
    if (plugin) plugin->cancelNotification(id);
}

void NotificationsManager::HandOver() {
    // Both clocks are read once, before the loop, so every entry is measured from the same moment.
    // The plugin gets absolute Unix milliseconds: the current time plus the entry's remaining
    // delay.
    const DateTime localNow = WallClock::LocalNow();
    const auto nowMs = static_cast<std::int64_t>(std::floor(WallClock::Now() * 1000));
    for (auto it = notifications.begin(); it != notifications.end();) {
        const Notification& entry = it->second;
        const std::int64_t delay = RemainingDelayMilliseconds(entry, localNow);
        if (plugin) plugin->addNotification(entry.id, nowMs + delay, entry.title, entry.text, entry.info);
        // A due one is handed over for the last time: handing it again would show it twice.
        it = delay <= 0 ? notifications.erase(it) : std::next(it);
    }
    if (plugin) plugin->Flush();
}

Platform::NotificationPlugin* NotificationsManager::Plugin() {
    return plugin.get();
}

// A null plugin also counts as a choice, which keeps Awake from making one from the settings. A
// plugin set here survives the manager's destruction.
void NotificationsManager::SetPlugin(std::unique_ptr<Platform::NotificationPlugin> next) {
    Adopt(std::move(next));
    pluginChosen = true;
    pluginMadeHere = false;
}

// Leaves `instance` alone; the next manager to awake chooses a plugin afresh.
void NotificationsManager::Reset() {
    notifications.clear();
    plugin.reset();
    pluginChosen = false;
    pluginMadeHere = false;
}

void NotificationsManager::Awake() {
    instance = this;
    if (pluginChosen) return;
    // Marked before the checks, so a disabled service or a failed creation is not tried again by a
    // later manager until Reset.
    pluginChosen = true;
    const Platform::Settings& settings = Platform::Settings::Current();
    if (!settings.ServiceEnabled("notifications")) return;
    Adopt(Platform::NotificationPlugin::Create(settings.NotificationPluginClass()));
    pluginMadeHere = plugin != nullptr;
    if (!plugin) {
        Platform::Log::Warning("Notifications: no notification plugin of class \"" +
                               settings.NotificationPluginClass() +
                               "\" on this platform; notifications are not shown");
    }
}

void NotificationsManager::Update() {
    if (plugin) plugin->Update(WallClock::Now());
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (paused) HandOver();
}

void NotificationsManager::OnApplicationQuit() {
    HandOver();
}

void NotificationsManager::OnDestroy() {
    // A newer manager may have taken over `instance`; destroying the older one must then leave the
    // shared plugin in place.
    if (instance != this) return;
    instance = nullptr;
    // The table is kept, so a later manager can still hand over what was scheduled.
    if (pluginMadeHere) {
        plugin.reset();
        pluginChosen = false;
        pluginMadeHere = false;
    }
}

}  // namespace Zelkor::Engagement
