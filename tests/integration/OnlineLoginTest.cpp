// Logging in to the social network from the settings, in the real program against the
// network's stand-in: the network's sheet over the game (which waits under it), the
// reward paid once and saved, the player's name and picture on the level map, the
// friends' count kept, and the best score the network knows taken over.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OnlineSession.h"
#include "ProgramScript.h"

namespace {

class OnlineLogin : public OnlineSession {};

TEST_F(OnlineLogin, FromTheSettingsTheRewardIsPaidOnceAndThePlayerShowsOnTheMap) {
    StartServer(Friends(1500, 800, 350));
    Player(300, 10);
    std::vector<std::string> script = LogInFromSettings(1.5);
    script.push_back(Open(13.5, "LevelsMenu"));
    nlohmann::json summary = Run(16.5, script, Online());
    EXPECT_TRUE(Warnings("SocialLoginContinueButton").empty()) << err;

    const auto logins = Events("FBLogin");
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins[0]["FBID"], "1001");
    // Once per log-in notification: the publishing permission's log-in asks again.
    const auto profiles = Events("FBuser");
    ASSERT_FALSE(profiles.empty());
    EXPECT_EQ(profiles[0]["gender"], "f");
    EXPECT_EQ(profiles[0]["locale"], "en_GB");
    const auto scores = Events("FBScores");
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores[0]["size"], 4);  // the player and the three friends

    nlohmann::json state = Saved();
    EXPECT_EQ(state["Coins"], 110) << "the reward of 100 gems";
    EXPECT_EQ(state["TotalCoinsEarned"], 100);
    EXPECT_EQ(state["LoggedInToFacebook"], true);
    EXPECT_EQ(state["GiveRewardToFacebookLogin"], false);
    EXPECT_EQ(state["MaxFriendsPlaying"], 4);
    // The best score went to the network once the publishing permission was given.
    const nlohmann::json posted = ServerState()["posted"];
    ASSERT_EQ(posted.size(), 1u) << posted.dump();
    EXPECT_EQ(posted[0]["user_id"], "1001");
    EXPECT_EQ(posted[0]["score"], 300);

    // On the map: the player's picture among the friends', their first names on the plates.
    EXPECT_EQ(summary["menu"], "LevelsMenu");
    EXPECT_TRUE(HasText(summary["texts"], "Carla")) << summary["texts"].dump();
    EXPECT_FALSE(HasText(summary["texts"], "Carla Demo")) << summary["texts"].dump();
    const nlohmann::json& pictures = summary["profile_pictures"];
    for (const char* id : {"1001", "1003", "1004"}) {
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), id), pictures.end())
            << id << " in " << pictures.dump();
    }

    // The next launch is logged in from the start (the friends' scores come) and pays
    // nothing again.
    std::filesystem::remove(events);
    summary = Run(6, {}, Online());
    const auto again = Events("FBScores");
    ASSERT_FALSE(again.empty());
    // The player races under the network's id: found in the list, not entered twice.
    EXPECT_EQ(again.back()["position"], 3) << "Bob 1500, Carla 800, Dev 350, the player 300";
    EXPECT_EQ(Saved()["Coins"], 110);
    EXPECT_FALSE(HasText(summary["texts"], "Thanks for logging in"));
}

TEST_F(OnlineLogin, TheNetworksBetterBestScoreIsTakenOverAndSaved) {
    StartServer(Friends(1500, 800, 350, 700));
    Player(100, 0);
    Run(15, LogInFromSettings(1.5), Online());
    const nlohmann::json state = Saved();
    EXPECT_EQ(state["Highscore"], 700);
    EXPECT_EQ(state["LastLevel"], 2) << "the level the best score reaches opens";
    EXPECT_EQ(Events("FBScores").at(0)["position"], 2) << "Bob 1500, Carla 800, the player 700";
}

// The game waits under the network's sheet: a run left alone ends about 22 s in, but not
// while the sheet covers it; cancelled, the sheet leaves the run going.
TEST_F(OnlineLogin, TheRunWaitsUnderTheNetworksSheet) {
    struct Case {
        const char* name;
        bool logIn;
        bool gameOver;
    };
    for (const Case& c : {Case{"sheet open", true, false}, Case{"no sheet", false, true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data);
        std::filesystem::remove(events);
        StartServer();
        Player(300, 10);
        std::vector<std::string> script = {Press(1.5, "PlayButton"), Open(3, "FacebookLoginGiftPopup")};
        if (c.logIn) script.push_back(Press(4, "FacebookLoginButton"));
        const nlohmann::json summary = Run(30, script, Online());
        EXPECT_EQ(!Events("GameOver").empty(), c.gameOver) << summary;
        if (c.logIn) {
            EXPECT_EQ(summary["time_scale"], 0) << summary;
            EXPECT_TRUE(Events("FBLogin").empty());
            EXPECT_EQ(Saved()["Coins"], 10) << "nothing paid before the log-in";
        }
    }
}

}  // namespace
