#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notifications/NotificationsManager.h"

namespace Content {

// The tuning of the local notifications (scene/notifications.json), read strictly: the
// allowed windows of local time and the delays of the two come-back reminders set at
// every launch. Errors are FormatExceptions naming the file and the field.
class NotificationValues {
public:
    static constexpr const char* ASSET = "scene/notifications.json";

    std::vector<Zelkor::Engagement::NotificationsManager::Range> hourRanges;
    // Seconds from launch; above the manager's minimum delay.
    int comeBackDayDelay = 60;
    int comeBackWeekDelay = 90;

    static NotificationValues Read(std::string_view text, const std::string& fileName);
    static NotificationValues LoadAsset();
};

}  // namespace Content
