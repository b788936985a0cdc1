#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/DesktopNotifier.h"
#include "platform/services/NotificationPlugin.h"

namespace Platform {

// The notification plugin of the desktop. The schedule lives in a file of the data folder
// (notifications.json: {"notifications": [{"id", "due" in Unix seconds, "title", "text",
// "info"}]}), read once when the plugin is made and written atomically by Flush, never on
// a frame. Due notifications are shown through a DesktopNotifier: while the game runs,
// checked at most once a second; from the command line, by DeliverDue. A notification
// leaves the schedule once shown; one that cannot be shown stays for a later try, and the
// reason is logged once.
//
// A damaged schedule file is moved aside (notifications.json.damaged-<Unix seconds>) and
// the plugin starts empty; one that cannot be read is left alone and never written over.
//
// While a plugin lives it holds a lock on the schedule (notifications.json.lock, released
// by the system when the process ends), so the command line's delivery can leave the
// schedule to a running game, which keeps it in memory and writes it at pause and quit.
class DesktopNotificationPlugin : public NotificationPlugin {
public:
    // The class name the settings give for this plugin on every platform.
    static constexpr const char* kClassName =
        "com.zelkor.mirkzal.notifications.LocalNotifications";
    static constexpr const char* kFileName = "notifications.json";
    // Largest schedule file read.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    // Seconds between two checks for due notifications while the game runs.
    static constexpr double kCheckInterval = 1;
    // Seconds before a notification the desktop refused is tried again.
    static constexpr double kRetryInterval = 60;

    struct Entry {
        int id = 0;
        std::int64_t due = 0;  // Unix seconds
        std::string title, text, info;
    };

    // What DeliverDue did.
    struct Delivery {
        int shown = 0;
        int notShown = 0;  // due, but the desktop could not show them; they stay
        int pending = 0;   // not due yet
    };

    // With `yieldToHolder`, a plugin whose schedule another one holds reads nothing (and
    // so has nothing to show or write).
    DesktopNotificationPlugin(std::filesystem::path file, std::unique_ptr<DesktopNotifier> notifier,
                              bool yieldToHolder = false);
    ~DesktopNotificationPlugin() override;
    DesktopNotificationPlugin(const DesktopNotificationPlugin&) = delete;
    DesktopNotificationPlugin& operator=(const DesktopNotificationPlugin&) = delete;

    // Whether another plugin (a running game) held the schedule's lock when this one was
    // made.
    bool heldElsewhere() const { return heldElsewhere_; }

    void addNotification(int id, std::int64_t when, const std::string& title,
                         const std::string& text, const std::string& info) override;
    void cancelNotification(int id) override;
    void Update(double nowSeconds) override;
    void Flush() override;

    // For the command line: shows every notification due at `nowSeconds`, waiting up to
    // `maxWaitSeconds` for the desktop's answers, then keeps the schedule.
    Delivery DeliverDue(double nowSeconds, double maxWaitSeconds);

    const std::map<int, Entry>& entries() const { return entries_; }
    // Where a damaged file was moved; empty when none was.
    const std::filesystem::path& keptAside() const { return keptAside_; }

    // The schedule as the file's JSON text, and back (a FormatException names what is
    // wrong; a later entry of an id replaces an earlier one).
    static std::string ToJson(const std::map<int, Entry>& entries);
    static std::map<int, Entry> FromJson(const std::string& text);

private:
    void Lock();
    void Load();
    void CheckDue(double nowSeconds);
    void LogOnce(bool& logged, const std::string& message);

    std::filesystem::path file_;
    std::map<int, Entry> entries_;
    std::filesystem::path keptAside_;
    int lockFd_ = -1;
    bool heldElsewhere_ = false;
    bool dirty_ = false;
    bool writable_ = true;  // false when the file there could not be read
    bool checked_ = false;
    double lastCheck_ = 0;
    double retryAfter_ = 0;
    std::set<int> inFlight_;
    int shown_ = 0;
    int refused_ = 0;
    bool loggedUnavailable_ = false;
    bool loggedRefusal_ = false;
    // Last, so it goes first: its answers may reach this object until it is gone.
    std::unique_ptr<DesktopNotifier> notifier_;
};

}  // namespace Platform
