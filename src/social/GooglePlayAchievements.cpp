#include "social/GooglePlayAchievements.h"

// Placeholder bodies: the achievements work replaces them.
namespace Zelkor::Social {

void GooglePlayAchievements::GrantAchievementIfEligible(long long, AchievementsList&) {}
void GooglePlayAchievements::GrantAchievement(Achievement&) {}

}  // namespace Zelkor::Social
