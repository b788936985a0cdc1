#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Platform {

// The device's side of the local notifications: it keeps the reminders the game hands it
// and shows each when it falls due, whether the game runs or not. Created by the name of
// its class (a setting).
class NotificationPlugin {
public:
    virtual ~NotificationPlugin() = default;

    // Schedules a notification for `when` (Unix milliseconds); an id replaces its earlier
    // entry. `info` is a payload kept with it.
    virtual void addNotification(int id, std::int64_t when, const std::string& title,
                                 const std::string& text, const std::string& info) = 0;
    // Removes the id's entry, if any.
    virtual void cancelNotification(int id) = 0;
    // Called every frame with the wall clock's Unix seconds: shows what has fallen due. It
    // never waits for the disk or the desktop.
    virtual void Update(double nowSeconds) = 0;
    // Keeps the schedule where it outlives the game (at pause and quit).
    virtual void Flush() = 0;

    // Raised with an id once its notification has been shown.
    Event<int> OnDelivered;

    // The plugin of the class named, for the data folder; null for a name this platform
    // does not know.
    static std::unique_ptr<NotificationPlugin> Create(std::string_view className);
};

}  // namespace Platform
