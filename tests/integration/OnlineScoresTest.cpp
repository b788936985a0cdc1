// The friends' scores in the real program against the social network's stand-in: the
// friend just above the player's best becomes the challenger, a run that beats them
// brings the victory popup with their name, and the new best score goes to the network
// and, when signed in, to the games service.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OnlineSession.h"
#include "ProgramScript.h"

namespace {

class OnlineScores : public OnlineSession {
protected:
    // Logs the player in (a first launch that ends on the main menu).
    nlohmann::json LogIn() {
        std::vector<std::string> script = LogInFromSettings(1.5);
        nlohmann::json summary = Run(14, script, Online());
        EXPECT_FALSE(Events("FBLogin").empty()) << err;
        std::filesystem::remove(events);
        return summary;
    }
};

// An idle run ends about 22 s in with a few dozen points: enough to beat Bob at 5.
TEST_F(OnlineScores, TheFriendJustAboveIsTheChallengerAndBeatingThemBringsTheirVictoryPopup) {
    StartServer(Friends(5, 900, 3000));
    Player(1, 0);
    const nlohmann::json first = LogIn();
    EXPECT_EQ(first["challenger"], "1002") << first;
    SignedInToGames();

    const nlohmann::json summary = Run(32, {Press(2.5, "PlayButton")}, Online());
    EXPECT_EQ(summary["popup"], "WinChallengePopup") << summary;
    EXPECT_TRUE(HasText(summary["texts"], "Bob")) << summary["texts"].dump();
    const auto victories = Events("FBChallengeVictory");
    ASSERT_EQ(victories.size(), 1u);
    EXPECT_EQ(victories[0]["FBID"], "1001");

    // The new best score went to the network and to the games service.
    const unsigned best = Saved()["Highscore"].get<unsigned>();
    EXPECT_GT(best, 5u);
    EXPECT_EQ(summary["highscore"], best);
    const nlohmann::json server = ServerState();
    bool posted = false;
    for (const nlohmann::json& entry : server["posted"]) {
        posted = posted || (entry["user_id"] == "1001" && entry["score"] == best);
    }
    EXPECT_TRUE(posted) << server.dump();
    const nlohmann::json games = GamesFile();
    ASSERT_TRUE(games.contains("scores")) << games.dump();
    bool reported = false;
    for (const auto& [board, score] : games["scores"].items()) reported = reported || score == best;
    EXPECT_TRUE(reported) << games.dump();
}

TEST_F(OnlineScores, FriendsOnTheMapShowTheirPicturesAndNames) {
    StartServer(Friends(150, 400, 2000));
    Player(100, 0);
    LogIn();
    const nlohmann::json summary = Run(5, {Open(2.5, "LevelsMenu")}, Online());
    ASSERT_EQ(summary["menu"], "LevelsMenu");
    const nlohmann::json& pictures = summary["profile_pictures"];
    for (const char* id : {"1001", "1002", "1003", "1004"}) {
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), id), pictures.end())
            << id << " in " << pictures.dump();
    }
    for (const char* name : {"Bob", "Carla"}) {
        EXPECT_TRUE(HasText(summary["texts"], name)) << name << " in " << summary["texts"].dump();
    }
    // The pictures came from the stand-in and are kept in the data folder.
    const std::filesystem::path folder = data / "pictures";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_GE(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              4);
}

}  // namespace
