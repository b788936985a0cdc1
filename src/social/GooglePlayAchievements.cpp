/*
 * Walks ascending thresholds, marking an entry granted first and sent only once its unlock is
 * handed over.
 */
#include "social/GooglePlayAchievements.h"

#include "social/GooglePlayManager.h"

namespace Zelkor::Social {

void GooglePlayAchievements::SendUnlock(Achievement& achievement) {
    if (!GooglePlayManager::LoggedIn()) return;
    GooglePlayManager::instance->UnlockAchievement(achievement.id);
    achievement.wasSent = true;
}

void GooglePlayAchievements::GrantAchievementIfEligible(long long value, AchievementsList& list) {
    const auto count = static_cast<int>(list.achievements.size());
    // The index persists between calls: with thresholds 100, 500 and 1000, a value of 600 grants
    // two entries and leaves it at 2.
    for (int i = list.index < 0 ? 0 : list.index; i < count; list.index = ++i) {
        Achievement& entry = list.achievements[static_cast<std::size_t>(i)];
        if (value < entry.value) break;
        GrantAchievement(entry);
    }
}

void GooglePlayAchievements::GrantAchievement(Achievement& achievement) {
    if (achievement.wasGranted) return;
    // Marked before sending, so a signed-out grant is left for GrantWaiting.
    achievement.wasGranted = true;
    SendUnlock(achievement);
}

void GooglePlayAchievements::GrantWaiting(AchievementsList& list) {
    for (Achievement& entry : list.achievements) {
        if (entry.wasGranted && !entry.wasSent) SendUnlock(entry);
    }
}

}  // namespace Zelkor::Social
