#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalGamesService.h"

namespace TestSupport {

// The local games service with the game's five achievements and its leaderboard, that
// also notes every request reaching it ("progress <id> <percent>", "increment <id>
// <steps>", "score <score> <leaderboard>", "achievements screen", "leaderboards screen
// [<id>]"), so a test sees what was sent and what was not.
class RecordingGamesService : public Platform::LocalGamesService {
public:
    static constexpr const char* kBoard = "leaderboard_best_score";

    explicit RecordingGamesService(const std::filesystem::path& file)
        : LocalGamesService(file,
                            {{"achievement_score_100", "Score 100", 0},
                             {"achievement_score_500", "Score 500", 0},
                             {"achievement_score_1000", "Score 1,000", 0},
                             {"achievement_score_5000", "Score 5,000", 0},
                             {"achievement_coins_1000", "Earn 1,000 gems", 0}},
                            {{kBoard, "Best score"}}) {}

    void ReportProgress(const std::string& id, double percent, StatusCallback done) override {
        calls.push_back("progress " + id + " " + std::to_string(static_cast<int>(percent)));
        LocalGamesService::ReportProgress(id, percent, std::move(done));
    }
    void IncrementAchievement(const std::string& id, int steps, StatusCallback done) override {
        calls.push_back("increment " + id + " " + std::to_string(steps));
        LocalGamesService::IncrementAchievement(id, steps, std::move(done));
    }
    void ReportScore(long long score, const std::string& board, StatusCallback done) override {
        calls.push_back("score " + std::to_string(score) + " " + board);
        LocalGamesService::ReportScore(score, board, std::move(done));
    }
    void ShowAchievementsScreen() override {
        calls.push_back("achievements screen");
        LocalGamesService::ShowAchievementsScreen();
    }
    void ShowLeaderboardsScreen(const std::optional<std::string>& board) override {
        calls.push_back("leaderboards screen" + (board ? " " + *board : std::string()));
        LocalGamesService::ShowLeaderboardsScreen(board);
    }

    std::vector<std::string> calls;
};

}  // namespace TestSupport
