#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "social/SocialConfig.h"

namespace Zelkor::Social {

// Unlocks the games service's achievements whose thresholds a reported value reached.
// An entry passed while the player is signed out is granted for the launch but its unlock
// waits: GrantWaiting sends it once the player signs in.
class GooglePlayAchievements : public Platform::Component {
public:
    struct Achievement {
        SocialConfig::Achievement achievement = SocialConfig::Achievement::Score100;
        std::string id;
        int value = 0;
        bool wasGranted = false;
        // The unlock went to the games service (false while it waits for a sign-in).
        bool wasSent = false;
    };
    struct AchievementsList {
        // Ascending by value.
        std::vector<Achievement> achievements;
        int index = 0;
    };

    // Grants every entry from `list.index` on whose value `value` reached.
    static void GrantAchievementIfEligible(long long value, AchievementsList& list);
    static void GrantAchievement(Achievement& achievement);
    // Sends the unlocks of granted entries that waited for a sign-in (signed in only).
    static void GrantWaiting(AchievementsList& list);

private:
    static void SendUnlock(Achievement& achievement);
};

}  // namespace Zelkor::Social
