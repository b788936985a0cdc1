#pragma once

namespace Zelkor::Engagement {

// The fixed ids of the local notifications.
class NotificationsConfig {
public:
    static constexpr int GIFT_ID = 1;
    static constexpr int COME_BACK_DAY_ID = 2;
    static constexpr int COME_BACK_WEEK_ID = 3;
};

}  // namespace Zelkor::Engagement
