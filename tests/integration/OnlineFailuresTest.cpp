// The social network down or answering garbage, in the real program against its
// stand-in: the game plays on, the failures are reported as "ERROR..." events, and
// nothing the player had is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OnlineSession.h"
#include "ProgramScript.h"

namespace {

class OnlineFailures : public OnlineSession {};

struct Mode {
    const char* mode;
    const char* error;  // a part of the reported error text
};
const Mode kModes[] = {{"down", "unavailable"}, {"garbage", "JSON"}};

// Reported failures: the "ERROR..." events and their texts.
std::string ErrorsOf(const std::vector<nlohmann::json>& all) {
    std::string texts;
    for (const nlohmann::json& event : all) {
        const std::string name = event.value("event", "");
        // rfind with position 0 matches only at the very start, so "ERRORFB" counts, while a name
        // with ERROR further in does not.
        if (name.rfind("ERROR", 0) == 0) texts += name + ": " + event.value("error", "") + "\n";
    }
    return texts;
}

TEST_F(OnlineFailures, ALoggedInPlayerPlaysOnAndKeepsEverything) {
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.mode);
        // The modes share the fixture's folder, so each turn clears the save and the events of the
        // one before. Player makes the folder again.
        std::filesystem::remove_all(data);
        std::filesystem::remove(events);
        StartServer(Friends(150, 400, 2000));
        Player(100, 20);
        // The log-in has to finish while the network still works: its last step comes at 12 s,
        // inside the 14 s run.
        Run(14, LogInFromSettings(1.5), Online());
        const nlohmann::json before = Saved();
        ASSERT_EQ(before["LoggedInToFacebook"], true);
        // Drops the events of the log-in run, so the game over and the errors below belong to the
        // failing run alone.
        std::filesystem::remove(events);

        server->SetMode(m.mode);
        // A run left alone ends about 22 s in, so 30 s give time for one game over.
        const nlohmann::json summary = Run(30, {Press(2.5, "PlayButton")}, Online());
        EXPECT_EQ(Events("GameOver").size(), 1u) << summary;
        const std::string errors = ErrorsOf(ReadEvents(events));
        EXPECT_NE(errors.find("ERRORFB"), std::string::npos) << errors;
        EXPECT_NE(errors.find(m.error), std::string::npos) << errors;
        const nlohmann::json after = Saved();
        // The run may earn gems or a better score, so these may grow but not shrink, while the
        // count of games rises by exactly one.
        EXPECT_GE(after["Coins"].get<unsigned>(), before["Coins"].get<unsigned>());
        EXPECT_GE(after["Highscore"].get<unsigned>(), before["Highscore"].get<unsigned>());
        EXPECT_EQ(after["LoggedInToFacebook"], true);
        EXPECT_EQ(after["GiveRewardToFacebookLogin"], false);
        EXPECT_EQ(after["Games"], before["Games"].get<int>() + 1);
    }
}

TEST_F(OnlineFailures, ALogInThatFailsPaysNothingAndTheGameGoesOn) {
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.mode);
        std::filesystem::remove_all(data);
        std::filesystem::remove(events);
        StartServer();
        // Set before the program first starts, so the log-in itself meets the failure, unlike in
        // the test above.
        server->SetMode(m.mode);
        Player(100, 20);
        // After the failed log-in, BackButton leaves the settings so that the press on PlayButton
        // can start a run.
        const nlohmann::json summary =
            Run(30, {Press(1.5, "SettingsButton"), Press(3, "FacebookLoginButton"),
                     Press(4.5, "SocialLoginContinueButton"), Press(6, "BackButton"),
                     Press(7.5, "PlayButton")},
                Online());
        EXPECT_TRUE(Events("FBLogin").empty());
        EXPECT_EQ(Events("GameOver").size(), 1u) << summary;
        const nlohmann::json after = Saved();
        EXPECT_EQ(after["Coins"].get<unsigned>() >= 20, true);
        EXPECT_EQ(after["LoggedInToFacebook"], false);
        EXPECT_EQ(after["GiveRewardToFacebookLogin"], true) << "the reward still waits";
    }
}

}  // namespace
