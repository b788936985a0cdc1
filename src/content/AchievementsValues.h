#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LocalGamesService.h"
#include "social/GooglePlayAchievements.h"

namespace Platform {
class Settings;
}

namespace Product::Social {
class GameAchievements;
}

namespace Content {

// The game's achievements (scene/achievements.json), read strictly: the score and coins
// threshold lists with each entry's title, and the best-score leaderboard's title. The
// service ids are the games_achievement_* and games_leaderboard_id settings. Errors are
// FormatExceptions naming the file and the field.
class AchievementsValues {
public:
    static constexpr const char* ASSET = "scene/achievements.json";

    struct Entry {
        Zelkor::Social::GooglePlayAchievements::Achievement achievement;
        std::string title;
    };
    std::vector<Entry> score;
    std::vector<Entry> coins;
    std::string leaderboardId;
    std::string leaderboardTitle;

    static AchievementsValues Read(std::string_view text, const std::string& fileName,
                                   const Platform::Settings& settings);
    static AchievementsValues LoadAsset(const Platform::Settings& settings);

    // The threshold lists, in the file's order.
    void ApplyTo(Product::Social::GameAchievements& achievements) const;
    // What the games service is configured with.
    std::vector<Platform::LocalGamesService::AchievementInfo> ServiceAchievements() const;
    std::vector<Platform::LocalGamesService::LeaderboardInfo> ServiceLeaderboards() const;
};

}  // namespace Content
