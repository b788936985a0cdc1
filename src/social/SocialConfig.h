#pragma once

#include <cstdint>
#include <string>

namespace Zelkor::Social {

// The online services the game uses and its achievements by name.
struct SocialConfig {
    enum class Achievement : std::int32_t {
        Score100 = 0,
        Score500 = 1,
        Score1000 = 2,
        Score5000 = 3,
        Coins1000 = 4
    };
    // The games service's best-score leaderboard id (the setting games_leaderboard_id).
    static std::string DEFAULT_LEADERBOARD();
    static constexpr bool hasAchievementsGooglePlay = true;
    static constexpr bool hasLeaderboardGooglePlay = true;
    static constexpr bool hasAchievementsGameCenter = false;
    static constexpr bool hasLeaderboardGameCenter = false;
};

}  // namespace Zelkor::Social
