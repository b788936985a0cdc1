#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "social/SocialConfig.h"

namespace Zelkor::Social {

// Unlocks the games service's achievements whose thresholds a reported value reached.
class GooglePlayAchievements : public Platform::Component {
public:
    struct Achievement {
        SocialConfig::Achievement achievement = SocialConfig::Achievement::Score100;
        std::string id;
        int value = 0;
        bool wasGranted = false;
    };
    struct AchievementsList {
        // Ascending by value.
        std::vector<Achievement> achievements;
        int index = 0;
    };

    static void GrantAchievementIfEligible(long long value, AchievementsList& list);
    static void GrantAchievement(Achievement& achievement);
};

}  // namespace Zelkor::Social
