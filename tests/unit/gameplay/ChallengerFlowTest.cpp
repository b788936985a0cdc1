#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameImplTestSupport.h"
#include "OnlineServicesFakes.h"
#include "gameplay/GameEngine.h"
#include "platform/canvas/Canvas.h"
#include "social/Leaderboard.h"
#include "social/FacebookManager.h"
#include "social/GooglePlayManager.h"
#include "state/GameState.h"
#include "ui/InterstitialPopups.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/EnumNames.h"

namespace {

using Product::GameEngine;
using Zelkor::UI::InterstitialPopups;
using Zelkor::UI::Menu;

// An engine whose board the tests lay out by hand (a 500-long first level), a menu
// manager with the challenge popup's screen, and both online services over stand-ins
// (logged out until a test logs in).
class ChallengerFlow : public RunTesting::RunWorld {
protected:
    ChallengerFlow() {
        // The numbers are level lengths, so the first level covers scores up to 500 and the second
        // starts there. A score of 600 is therefore in the next level.
        Levels({{500, "sand"}, {700, "moss"}, {900, "ice"}});
        runtime.RegisterTemplate("Menus/ChallengeFriendPopup", [](Platform::GameObject& root) {
            root.AddComponent<Zelkor::UI::ZelkorMenu>();
        });
        Platform::GameObject* canvasObject = Platform::GameObject::Create("Canvas");
        // Created inactive so that the canvas is set before the manager starts working.
        manager = &Inactive<Zelkor::UI::UIManager>("Menus");
        manager->canvas = &canvasObject->AddComponent<Platform::Canvas>();
        manager->gameObject().SetActive(true);
        popups = &Inactive<InterstitialPopups>("Interstitials");
        popups->gameObject().SetActive(true);
        Challengers();
        engine = &Inactive<GameEngine>("Engine");
        engine->gameObject().SetActive(true);
        const OnlineTesting::OnlineServices services = OnlineTesting::OnlineServices::Connect();
        social = services.social;
        games = services.games;
    }

    // Only the given participants and the player, with the player's best score.
    void Board(std::uint32_t best, const std::vector<std::pair<std::string, std::uint32_t>>& others) {
        // The best score lives in two places, the state and the leaderboard, and both are written
        // so that they agree. The new leaderboard drops the participants of an earlier layout, and
        // clearing lastChallengerId lets the same participant be announced again.
        state->Highscore = best;
        engine->leaderboard = Zelkor::Social::Leaderboard();
        engine->leaderboard.SetPlayerScore(best);
        for (const auto& [id, score] : others) engine->leaderboard.SetScore(id, score);
        engine->challengerId.clear();
        engine->lastChallengerId.clear();
    }

    OnlineTesting::FakeSocialNetwork* social = nullptr;
    OnlineTesting::FakeGamesService* games = nullptr;
    Zelkor::UI::UIManager* manager = nullptr;
    InterstitialPopups* popups = nullptr;
    GameEngine* engine = nullptr;
};

TEST_F(ChallengerFlow, TheNearestParticipantAboveTheBestScoreIsTheChallenger) {
    struct Case {
        std::uint32_t best;
        std::string challenger;
    };
    // With a best of 200, B at 300 is nearer than A at 500. At 300, B is only level with the
    // player and no longer counts, so A is next. At 500 nobody is above, and the id is empty.
    for (const Case& c : {Case{200, "B"}, Case{300, "A"}, Case{500, ""}}) {
        SCOPED_TRACE(c.best);
        Board(c.best, {{"A", 500}, {"B", 300}});
        engine->FetchChallenger();
        EXPECT_EQ(engine->challengerId, c.challenger);
    }
    // Inside the current level (up to 500) only a challenger above the best counts.
    Board(200, {{"A", 500}, {"B", 300}});
    engine->FetchChallenger();
    EXPECT_TRUE(engine->hasChallenger());
    // The fetch looks past the end of the level and finds the participant at 600, but
    // hasChallenger is false because the current level ends at 500.
    Board(200, {{"far", 600}});
    engine->FetchChallenger();
    EXPECT_EQ(engine->challengerId, "far");
    EXPECT_FALSE(engine->hasChallenger());  // in the next level
}

TEST_F(ChallengerFlow, WhileLoggedInTheChallengerWaitsForTheFriendsScores) {
    Board(200, {{"A", 300}});
    social->loggedIn = true;
    engine->FetchChallenger();
    // A at 300 is already on the board, yet no challenger is chosen from it: the fetch sends its
    // request and leaves the id empty.
    EXPECT_TRUE(engine->challengerId.empty());
    EXPECT_FALSE(social->requests.empty());  // the friends' scores are asked for
}

TEST_F(ChallengerFlow, TheBestScoreGoesOnTheBoardAndOnlineOnlyUpToTheLimit) {
    games->signedIn = true;
    Board(0, {});
    // 110000 is the highest score that is sent online. One more, 110001, still goes on the local
    // board but adds nothing to the service's list.
    state->Highscore = 110000;
    engine->PostScore();
    state->Highscore = 110001;
    engine->PostScore();
    EXPECT_EQ(engine->leaderboard.GetPlayerScore(), 110001);
    ASSERT_EQ(games->scores.size(), 1u);
    EXPECT_EQ(games->scores[0].score, 110000);

    games->signedIn = false;  // signed out, the games service gets nothing
    state->Highscore = 5;
    engine->PostScore();
    EXPECT_EQ(games->scores.size(), 1u);
    // Posting replaces the player's score on the board even with a lower one: 5 takes the place of
    // 110001.
    EXPECT_EQ(engine->leaderboard.GetPlayerScore(), 5);
}

TEST_F(ChallengerFlow, AChallengerIsAnnouncedOnceAndARefusedPopupAnnouncesNothing) {
    Board(200, {{"B", 300}});
    engine->FetchChallenger();

    // The pending popup is on the list of those that must not be replaced, so the challenge is
    // refused. lastChallengerId then has to stay empty, or the later attempt would take B for
    // already announced.
    popups->dontOverridePopups = {Menu::WinChallengePopup};
    manager->interstitialPopup = Menu::WinChallengePopup;
    EXPECT_FALSE(engine->SetChallengerInterstitialPopup());
    EXPECT_TRUE(engine->lastChallengerId.empty());
    EXPECT_TRUE(Events("FBChallenger").empty());

    manager->interstitialPopup = Menu::None;
    EXPECT_TRUE(engine->SetChallengerInterstitialPopup());
    EXPECT_EQ(manager->interstitialPopup, Menu::ChallengeFriendPopup);
    EXPECT_EQ(engine->lastChallengerId, "B");
    ASSERT_EQ(Events("FBChallenger").size(), 1u);
    // The event reports the challenger's score of 300, not the player's best of 200.
    EXPECT_EQ(Events("FBChallenger")[0]->Get("score").ToString(), "300");

    // The pending place is emptied by hand, so the refusal that follows can only come from B being
    // the last one announced and not from another popup in the way.
    manager->interstitialPopup = Menu::None;
    EXPECT_FALSE(engine->SetChallengerInterstitialPopup());  // the same challenger
    EXPECT_EQ(manager->interstitialPopup, Menu::None);
    EXPECT_EQ(Events("FBChallenger").size(), 1u);
}

}  // namespace
