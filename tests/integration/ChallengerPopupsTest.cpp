// The challenger's popups in the real program, headless: a save whose generated
// challenger in level 1 is just above the best score; a run that beats it brings the
// victory popup at the game over, and the way to the next run announces the challenger
// still ahead. Saves are written and read with the state tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramScript.h"
#include "GameSession.h"

namespace {

class ChallengerPopups : public GameSession {
protected:
    // A returning player in level 1 with `best` and the generated challengers' scores
    // (slot 0 first), kept before the game stored their order.
    void Player(unsigned best, unsigned firstChallenger) {
        WriteState(R"({"Version":"1.1.06","Visits":3,"Games":5,"CurrentLevel":1,"LastLevel":1,)"
                   R"("Highscore":)" +
                   std::to_string(best) + R"(,"FakeChallengers":[)" +
                   std::to_string(firstChallenger) + R"(,5000,6000,7000,8000,9000]})");
    }
};

// An idle run ends about 22 s in and scores a few dozen points: enough to beat a
// challenger at 2 (which moves up by at most 30 before the run).
TEST_F(ChallengerPopups, ARunThatBeatsTheChallengerBringsTheVictoryPopup) {
    Player(1, 2);
    nlohmann::json summary = Run(30, {Press(1.5, "PlayButton")}, AdsOff());
    EXPECT_EQ(summary["popup"], "WinChallengePopup");
    EXPECT_EQ(summary["games"], 6);
    EXPECT_EQ(Events("FBChallengeVictory").size(), 1u);
    EXPECT_TRUE(Events("FBChallenger").empty());
    const nlohmann::json state = Saved();
    EXPECT_GT(state["Highscore"].get<unsigned>(), state["FakeChallengers"][0].get<unsigned>());
    // A save without the roster's order keeps the scene's (the names its scores have been
    // shown with), and from now on it is stored.
    ASSERT_FALSE(state["FakeChallengerOrder"].empty()) << state.dump();
    EXPECT_EQ(state["FakeChallengerOrder"][0], "challenger.ayla");

    // Closed, it leaves the game-over screen; no challenger is left in level 1 to announce.
    std::filesystem::remove(events);
    Player(1, 2);
    summary = Run(32, {Press(1.5, "PlayButton"), Press(28, "ContinueButton")}, AdsOff());
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(summary["menu"], "GameOverMenu");
    EXPECT_EQ(Events("FBChallengeVictory").size(), 1u);
}

// The autoplay player beats the challenger, closes the victory popup and plays on.
TEST_F(ChallengerPopups, TheAutoplayPlayerBeatsTheChallengerAndPlaysOn) {
    Player(1, 2);
    nlohmann::json summary = Run(120, {}, {"--autoplay"});
    EXPECT_EQ(Events("FBChallengeVictory").size(), 1u);
    EXPECT_GE(summary["games"].get<int>(), 7) << summary;
    const std::string menu = summary.value("menu", "");
    EXPECT_TRUE(menu == "GameGuiMenu" || menu == "GameOverMenu") << summary;
}

// A failed run leaves the challenger ahead: the game-over screen's play-again button
// announces it, once, and the popup's play button starts the run.
TEST_F(ChallengerPopups, PlayAgainAnnouncesTheChallengerAheadOnce) {
    Player(100, 300);
    nlohmann::json summary =
        Run(30, {Press(1.5, "PlayButton"), Press(27, "PlayAgainButton")}, AdsOff());
    EXPECT_EQ(summary["popup"], "ChallengeFriendPopup");
    EXPECT_TRUE(Events("FBChallengeVictory").empty());
    const std::vector<nlohmann::json> announced = Events("FBChallenger");
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0]["score"], Saved()["FakeChallengers"][0]);

    std::filesystem::remove(events);
    Player(100, 300);
    summary = Run(60,
                  {Press(1.5, "PlayButton"), Press(27, "PlayAgainButton"), Press(29, "PlayButton"),
                   Press(54, "PlayAgainButton")},
                  AdsOff());
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(Events("GameStarted").size(), 3u);
    EXPECT_EQ(Events("FBChallenger").size(), 1u);  // the same challenger is not announced again
}

}  // namespace
