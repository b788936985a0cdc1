#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameImplTestSupport.h"
#include "gameplay/GameEngine.h"
#include "platform/canvas/Canvas.h"
#include "social/Leaderboard.h"
#include "social/OnlineScores.h"
#include "state/GameState.h"
#include "ui/InterstitialPopups.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/EnumNames.h"

namespace {

using Product::GameEngine;
using Zelkor::UI::InterstitialPopups;
using Zelkor::UI::Menu;

// Records what the game asks of the online services.
class RecordingOnline : public Zelkor::Social::OnlineScores {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    std::string UserId() const override { return loggedIn ? "u1" : ""; }
    void FetchScores() override { ++fetches; }
    void PostSocialScore(std::uint32_t score) override { social.push_back(score); }
    void PostGamesScore(std::uint32_t score) override { games.push_back(score); }
    void FetchPicture(const std::string& id, int) override { pictures.push_back(id); }

    bool loggedIn = false;
    int fetches = 0;
    std::vector<std::uint32_t> social, games;
    std::vector<std::string> pictures;
};

// An engine whose board the tests lay out by hand (a 500-long first level), a menu
// manager with the challenge popup's screen, and the online services recorded.
class ChallengerFlow : public RunTesting::RunWorld {
protected:
    ChallengerFlow() {
        Levels({{500, "sand"}, {700, "moss"}, {900, "ice"}});
        runtime.RegisterTemplate("Menus/ChallengeFriendPopup", [](Platform::GameObject& root) {
            root.AddComponent<Zelkor::UI::ZelkorMenu>();
        });
        Platform::GameObject* canvasObject = Platform::GameObject::Create("Canvas");
        manager = &Inactive<Zelkor::UI::UIManager>("Menus");
        manager->canvas = &canvasObject->AddComponent<Platform::Canvas>();
        manager->gameObject().SetActive(true);
        popups = &Inactive<InterstitialPopups>("Interstitials");
        popups->gameObject().SetActive(true);
        Challengers();
        engine = &Inactive<GameEngine>("Engine");
        engine->gameObject().SetActive(true);
        Zelkor::Social::OnlineScores::current = &online;
    }
    ~ChallengerFlow() override { Zelkor::Social::OnlineScores::current = nullptr; }

    // Only the given participants and the player, with the player's best score.
    void Board(std::uint32_t best, const std::vector<std::pair<std::string, std::uint32_t>>& others) {
        state->Highscore = best;
        engine->leaderboard = Zelkor::Social::Leaderboard();
        engine->leaderboard.SetPlayerScore(best);
        for (const auto& [id, score] : others) engine->leaderboard.SetScore(id, score);
        engine->challengerId.clear();
        engine->lastChallengerId.clear();
    }

    RecordingOnline online;
    Zelkor::UI::UIManager* manager = nullptr;
    InterstitialPopups* popups = nullptr;
    GameEngine* engine = nullptr;
};

TEST_F(ChallengerFlow, TheNearestParticipantAboveTheBestScoreIsTheChallenger) {
    struct Case {
        std::uint32_t best;
        std::string challenger;
    };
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
    Board(200, {{"far", 600}});
    engine->FetchChallenger();
    EXPECT_EQ(engine->challengerId, "far");
    EXPECT_FALSE(engine->hasChallenger());  // in the next level
}

TEST_F(ChallengerFlow, WhileLoggedInTheChallengerWaitsForTheFriendsScores) {
    Board(200, {{"A", 300}});
    online.loggedIn = true;
    engine->FetchChallenger();
    EXPECT_EQ(online.fetches, 1);
    EXPECT_TRUE(engine->challengerId.empty());
}

TEST_F(ChallengerFlow, TheBestScoreGoesOnTheBoardAndOnlineOnlyUpToTheLimit) {
    online.loggedIn = true;
    Board(0, {});
    state->Highscore = 110000;
    engine->PostScore();
    state->Highscore = 110001;
    engine->PostScore();
    EXPECT_EQ(engine->leaderboard.GetPlayerScore(), 110001);
    EXPECT_EQ(online.social, (std::vector<std::uint32_t>{110000}));
    EXPECT_EQ(online.games, (std::vector<std::uint32_t>{110000}));

    online.loggedIn = false;  // the games service still gets it
    state->Highscore = 5;
    engine->PostScore();
    EXPECT_EQ(online.social.size(), 1u);
    EXPECT_EQ(online.games.back(), 5u);
}

TEST_F(ChallengerFlow, AChallengerIsAnnouncedOnceAndARefusedPopupAnnouncesNothing) {
    Board(200, {{"B", 300}});
    engine->FetchChallenger();

    popups->dontOverridePopups = {Menu::WinChallengePopup};
    manager->interstitialPopup = Menu::WinChallengePopup;
    EXPECT_FALSE(engine->SetChallengerInterstitialPopup());
    EXPECT_TRUE(engine->lastChallengerId.empty());
    EXPECT_TRUE(Events("FBChallenger").empty());

    manager->interstitialPopup = Menu::None;
    EXPECT_TRUE(engine->SetChallengerInterstitialPopup());
    EXPECT_EQ(manager->interstitialPopup, Menu::ChallengeFriendPopup);
    EXPECT_EQ(engine->lastChallengerId, "B");
    EXPECT_EQ(online.pictures, (std::vector<std::string>{"B"}));
    ASSERT_EQ(Events("FBChallenger").size(), 1u);
    EXPECT_EQ(Events("FBChallenger")[0]->Get("score").ToString(), "300");

    manager->interstitialPopup = Menu::None;
    EXPECT_FALSE(engine->SetChallengerInterstitialPopup());  // the same challenger
    EXPECT_EQ(manager->interstitialPopup, Menu::None);
    EXPECT_EQ(Events("FBChallenger").size(), 1u);
}

}  // namespace
