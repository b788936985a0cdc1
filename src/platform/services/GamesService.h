#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The games service (sign-in, achievements, leaderboards) as the game calls it. Answers
// arrive later, once, inside Update(); its own screens are drawn over the game.
class GamesService {
public:
    using StatusCallback = std::function<void(bool success)>;

    struct AchievementView {
        std::string id;
        bool unlocked = false;
        double percent = 0;
    };
    struct ScoreView {
        std::string leaderboardId;
        long long score = 0;
    };

    virtual ~GamesService() = default;

    // Makes it the platform's social provider.
    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty while signed out.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    // Signs in without asking when the player signed in before; `done` hears the outcome.
    virtual void SignInSilently(StatusCallback done) = 0;
    // Shows the service's sign-in sheet; `done` hears whether the player signed in.
    virtual void SignInInteractively(StatusCallback done) = 0;
    // Forgets the sign-in (the next silent sign-in fails).
    virtual void SignOut() = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                StatusCallback done) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps,
                                      StatusCallback done) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId,
                             StatusCallback done) = 0;
    virtual void ShowAchievementsScreen() = 0;
    // Every leaderboard, or the one named.
    virtual void ShowLeaderboardsScreen(const std::optional<std::string>& leaderboardId) = 0;

    // What the service keeps, for its screens and for tests.
    virtual std::vector<AchievementView> Achievements() const = 0;
    virtual std::vector<ScoreView> Scores() const = 0;

    virtual void Update() = 0;
};

}  // namespace Platform
