#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/GamesService.h"
#include "platform/services/ServiceDataFile.h"

namespace Platform {

// A games service kept on this device that behaves like an online one from the game's
// side: the player signs in on the service's own sheet, a later launch signs in silently
// only when the player signed in before and did not sign out, achievements and best
// scores are kept per id, and every answer comes once, later, from Update(). What it keeps
// lives in a JSON file, written atomically before a change is reported; a damaged file is
// kept aside under a new name and the service starts empty. The screens (sign-in sheet,
// achievements, leaderboards) are drawn by whoever follows shownScreen().
class LocalGamesService : public GamesService {
public:
    // Longest file read.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    // What the service knows of the game, as configured on its console.
    struct AchievementInfo {
        std::string id;
        std::string title;
        // 0: unlocked by progress reports; above 0: incremental, unlocked at that count.
        int totalSteps = 0;
    };
    struct LeaderboardInfo {
        std::string id;
        std::string title;
    };

    enum class Screen { None, SignIn, Achievements, Leaderboards };

    // Loads what `file` keeps (a missing file is nothing kept).
    LocalGamesService(std::filesystem::path file, std::vector<AchievementInfo> achievements,
                      std::vector<LeaderboardInfo> leaderboards, std::string playerName = "Player");

    void Activate() override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string UserId() const override;
    std::string UserName() const override;
    void SignInSilently(StatusCallback done) override;
    void SignInInteractively(StatusCallback done) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double percent,
                        StatusCallback done) override;
    void IncrementAchievement(const std::string& achievementId, int steps,
                              StatusCallback done) override;
    void ReportScore(long long score, const std::string& leaderboardId,
                     StatusCallback done) override;
    void ShowAchievementsScreen() override;
    void ShowLeaderboardsScreen(const std::optional<std::string>& leaderboardId) override;
    // Every configured achievement, in the configured order.
    std::vector<AchievementView> Achievements() const override;
    // The best score kept for each configured leaderboard that has one.
    std::vector<ScoreView> Scores() const override;
    // Hands out the answers waiting, in the order of the calls.
    void Update() override;

    // Makes every sign-in and report fail, as when the service cannot be reached.
    void SetUnreachable(bool unreachable) { unreachable_ = unreachable; }
    bool activated() const { return activated_; }
    // The name the player signs in with.
    const std::string& playerName() const { return playerName_; }

    // The screen the service shows over the game.
    Screen shownScreen() const { return screen_; }
    // The leaderboard a leaderboards screen was opened on, absent for all of them.
    const std::optional<std::string>& shownLeaderboard() const { return shownLeaderboard_; }
    // The player's answers on the sign-in sheet.
    void ConfirmSignIn();
    void CancelSignIn();
    // Closes the achievements or leaderboards screen (the sign-in sheet: as cancelled).
    void CloseScreen();

    const std::vector<AchievementInfo>& achievementInfos() const { return achievementInfos_; }
    const std::vector<LeaderboardInfo>& leaderboardInfos() const { return leaderboardInfos_; }
    // Where a damaged file was kept, when one was.
    const std::optional<std::filesystem::path>& KeptAside() const { return file_.keptAside(); }

    // What the file holds, parsed; public for the tests of its format.
    struct Kept {
        bool signedIn = false;
        std::string playerId;
        struct Progress {
            double percent = 0;
            int steps = 0;
            bool unlocked = false;
            bool operator==(const Progress&) const = default;
        };
        std::map<std::string, Progress> achievements;
        std::map<std::string, long long> scores;
        bool operator==(const Kept&) const = default;
    };
    // What a file's text holds; a FormatException says what is wrong.
    static Kept ParseKept(const std::string& text);
    // The file's text for `kept`.
    static std::string KeptJson(const Kept& kept);

private:
    struct PendingAnswer {
        StatusCallback done;
        bool success = false;
    };

    // Writes `next` and makes it current; false (and nothing changed) when it cannot be kept.
    bool Keep(const Kept& next, const std::string& what);
    void Answer(StatusCallback done, bool success);
    void FinishSignIn(bool success);
    const AchievementInfo* FindAchievement(const std::string& id) const;
    bool HasLeaderboard(const std::string& id) const;

    ServiceDataFile file_;
    std::vector<AchievementInfo> achievementInfos_;
    std::vector<LeaderboardInfo> leaderboardInfos_;
    std::string playerName_;
    Kept kept_;
    bool signedIn_ = false;
    bool activated_ = false;
    bool unreachable_ = false;
    std::vector<PendingAnswer> answers_;
    std::vector<StatusCallback> signInWaiting_;
    Screen screen_ = Screen::None;
    std::optional<std::string> shownLeaderboard_;
};

}  // namespace Platform
