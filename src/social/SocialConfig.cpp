/*
 * Reads the leaderboard id from the current settings on each call and keeps no copy.
 */
#include "social/SocialConfig.h"

#include "platform/settings/Settings.h"

namespace Zelkor::Social {

std::string SocialConfig::DEFAULT_LEADERBOARD() {
    return Platform::Settings::Current().GamesLeaderboardId();
}

}  // namespace Zelkor::Social
