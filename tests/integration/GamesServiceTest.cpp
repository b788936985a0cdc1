// The games service driven headless through the real program: a player signs in from the
// main menu's achievements button on the service's own sheet, plays past score and gem
// thresholds, and finds the achievements unlocked in the service's file and on its
// achievements screen; the failure setting keeps every sign-in from succeeding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

class GamesService : public GameSession {
protected:
    // A player who has played before (the game opens on the main menu), on `level` with
    // `gems` earned in all. A run from level 4 starts at a score of 2,100.
    void Player(int level, int gems) {
        WriteState(nlohmann::json{{"Version", "1.1.06"},   {"Visits", 3},
                                  {"Games", 5},            {"CurrentLevel", level},
                                  {"LastLevel", level},    {"TotalCoinsEarned", gems}});
    }
    // Runs with `settings` over the defaults and the ad network off (a video's offer on
    // the main menu would cover the games service's buttons), then `extra`.
    nlohmann::json Run(double seconds, const std::vector<std::string>& script,
                       const nlohmann::json& settings = nlohmann::json::object(),
                       const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments = Settings(settings);
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        nlohmann::json summary = GameSession::Run(seconds, script, arguments);
        EXPECT_EQ(err.find("can be pressed"), std::string::npos) << err;
        return summary;
    }
    nlohmann::json Kept() const {
        const std::string text = ReadBytes(data / "games.json");
        if (text.empty()) return nullptr;
        return nlohmann::json::parse(text);
    }
    bool Unlocked(const std::string& id) const {
        const nlohmann::json kept = Kept();
        return kept.is_object() && kept["achievements"].contains(id) &&
               kept["achievements"][id]["unlocked"].get<bool>();
    }
    std::vector<std::string> Settings(nlohmann::json settings) const {
        settings["services"]["ads"] = false;
        const std::filesystem::path file = dir / "settings.json";
        std::ofstream(file) << settings.dump();
        return {"--settings", file.string()};
    }
};

}  // namespace

TEST_F(GamesService, SignedInFromTheAchievementsButtonAPlayerUnlocksWhatTheRunsReach) {
    Player(4, 995);
    // Signed out: the button signs in first on the service's sheet, then opens the screen.
    nlohmann::json summary =
        Run(6, {Press(2.5, "AchievementsButton"), Press(3.5, "GamesSignInButton")});
    EXPECT_TRUE(Kept()["signedIn"].get<bool>());
    EXPECT_EQ(summary["popup"], nullptr) << "\"Signing in...\" closed with the answer";
    ASSERT_TRUE(summary["games_screen"].is_object()) << summary;
    EXPECT_EQ(summary["games_screen"]["name"], "GamesAchievementsScreen");
    EXPECT_EQ(summary["games_screen"]["rows"],
              nlohmann::json({"Score 100: Locked", "Score 500: Locked", "Score 1,000: Locked",
                              "Score 5,000: Locked", "Earn 1,000 gems: Locked"}));
    EXPECT_EQ(Events("GPLogin").size(), 1u);

    // The next launch signs in silently; a run from level 4 passes three score thresholds
    // at once and the gems it collects the total of 1,000.
    summary = Run(60, {}, nlohmann::json::object(), {"--autoplay"});
    EXPECT_GT(summary["coins"].get<long long>(), 5);
    for (const char* id : {"achievement_score_100", "achievement_score_500",
                           "achievement_score_1000", "achievement_coins_1000"}) {
        EXPECT_TRUE(Unlocked(id)) << id;
    }
    EXPECT_FALSE(Unlocked("achievement_score_5000"));

    // On the service's screen, opened at once now that the player is signed in; its close
    // button closes it.
    summary = Run(5, {Press(2.5, "AchievementsButton")});
    ASSERT_TRUE(summary["games_screen"].is_object()) << summary;
    EXPECT_EQ(summary["games_screen"]["rows"],
              nlohmann::json({"Score 100: Unlocked", "Score 500: Unlocked", "Score 1,000: Unlocked",
                              "Score 5,000: Locked", "Earn 1,000 gems: Unlocked"}));
    summary = Run(5, {Press(2.5, "AchievementsButton"), Press(3.5, "GamesCloseButton")});
    EXPECT_EQ(summary["games_screen"], nullptr);
    EXPECT_EQ(summary["menu"], "MainMenu");
}

TEST_F(GamesService, TheBackKeyCancelsTheSheetAndNothingIsKept) {
    Player(1, 0);
    nlohmann::json summary = Run(5, {Press(2.5, "LeaderboardButton"), Escape(3.5)});
    EXPECT_EQ(summary["games_screen"], nullptr);
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(summary["menu"], "MainMenu") << "the back key went to the sheet only";
    EXPECT_EQ(Kept(), nullptr);
    EXPECT_TRUE(Events("GPLogin").empty());
}

TEST_F(GamesService, WithTheServiceUnreachableNoSignInSucceeds) {
    Player(4, 0);
    nlohmann::json summary =
        Run(5, {Press(2.5, "AchievementsButton")}, {{"games_sandbox_failure", "unreachable"}});
    EXPECT_EQ(summary["games_screen"], nullptr) << "no sheet and no screen";
    EXPECT_EQ(summary["popup"], nullptr) << "\"Signing in...\" closed with the failure";
    EXPECT_EQ(Kept(), nullptr);
    EXPECT_TRUE(Events("GPLogin").empty());
}

TEST_F(GamesService, WithTheServiceOffItsButtonsAreNotThere) {
    Player(4, 0);
    const TestSupport::ProgramResult result =
        Start(5, {Press(2.5, "AchievementsButton")}, Settings({{"services", {{"games", false}}}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(err.find("AchievementsButton"), std::string::npos) << "nothing of that name: " << err;
    EXPECT_EQ(Kept(), nullptr);
}
