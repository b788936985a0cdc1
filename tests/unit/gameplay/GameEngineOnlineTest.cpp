// The game engine's online half over stand-ins of the social network and the games
// service: the log-in reward, the profile, the friends' scores on the board, the log-out
// and the games service's sign-in. The answers are handed to the engine as the managers
// would hand them on.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameImplTestSupport.h"
#include "OnlineServicesFakes.h"
#include "gameplay/GameEngine.h"
#include "platform/canvas/Canvas.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookManager.h"
#include "social/FacebookUserDetails.h"
#include "social/GameAchievements.h"
#include "social/GooglePlayManager.h"
#include "social/Leaderboard.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/IUIScript.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace {

using Product::GameEngine;
using Zelkor::GameState;
using Zelkor::Social::FacebookLeaderboard;
using Zelkor::Social::FacebookManager;
using Zelkor::Social::FacebookUserDetails;
using Zelkor::Social::Leaderboard;

// Keeps the texts the information popup was shown with.
class InfoRecorder : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    // Static because the popup's template creates the component and the tests hold no pointer to
    // it. The list therefore outlives a test, and the fixture empties it.
    static std::vector<std::string> texts;
    // A popup shown without parameters, or without the info text among them, adds nothing, so the
    // list holds only real texts in the order shown.
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override {
        if (!parameters) return;
        auto text = parameters->find(std::string(Zelkor::UI::UIManager::INFO_TEXT_PARAMETER));
        if (text != parameters->end()) texts.push_back(text->second);
    }
};
std::vector<std::string> InfoRecorder::texts;

class GameEngineOnline : public RunTesting::RunWorld {
protected:
    GameEngineOnline() {
        InfoRecorder::texts.clear();
        // The known score and the player id are static, so values left by an earlier test would
        // otherwise decide this one's score and board entry.
        FacebookLeaderboard::knownScore = 0;
        Leaderboard::playerId = Leaderboard::defaultPlayerId;
        // The numbers are lengths that add up: level 1 ends at 500, level 2 at 500 + 700 = 1200
        // and level 3 at 1200 + 900 = 2100.
        Levels({{500, "sand"}, {700, "moss"}, {900, "ice"}});
        // Every information popup made from this template carries a recorder, which is how the
        // tests see the text the engine asked for.
        runtime.RegisterTemplate("Menus/InformationPopup", [](Platform::GameObject& root) {
            root.AddComponent<Zelkor::UI::ZelkorMenu>();
            root.AddComponent<InfoRecorder>();
        });
        Platform::GameObject* canvasObject = Platform::GameObject::Create("Canvas");
        manager = &Inactive<Zelkor::UI::UIManager>("Menus");
        // The canvas is handed over while the manager is still inactive, so it is there when
        // activation runs the manager's own set-up.
        manager->canvas = &canvasObject->AddComponent<Platform::Canvas>();
        manager->gameObject().SetActive(true);

        const OnlineTesting::OnlineServices services = OnlineTesting::OnlineServices::Connect();
        social = services.social;
        games = services.games;

        // The generated challengers far ahead, clear of the friends the tests place.
        state->FakeChallengers = std::vector<std::uint32_t>{5000, 5100, 5200, 5300, 5400, 5500};
        Challengers();
        engine = &Inactive<GameEngine>("Engine");
        // Set before activation; the expected sums and the thank-you text in the tests rest on
        // this 50.
        engine->facebookLoginReward = 50;
        engine->gameObject().SetActive(true);
        Frames(2);  // started: listening to the managers
    }
    // Puts the static id and score back, so that test suites running later in the same process do
    // not inherit a logged-in player.
    ~GameEngineOnline() override {
        Leaderboard::playerId = Leaderboard::defaultPlayerId;
        FacebookLeaderboard::knownScore = 0;
    }

    // The flag goes up before the event, so whatever the listeners ask of the network during the
    // event already finds an open session. The frame afterwards lets the work they started go on.
    void LogIn() {
        social->loggedIn = true;
        FacebookManager::OnLoggedIn.Raise();
        Frames(1);
    }


    // Entries keep the order given, which matters: the position reported in the "FBScores" event
    // is the player's place in this list. The tests list the highest score first.
    static FacebookLeaderboard::Scores ScoresOf(
        const std::vector<std::pair<std::string, std::uint32_t>>& entries) {
        FacebookLeaderboard::Scores scores(static_cast<int>(entries.size()));
        for (const auto& [id, score] : entries) scores.Add(id, score);
        return scores;
    }

    // These pointers only observe; the fixture deletes none of what they point to.
    OnlineTesting::FakeSocialNetwork* social = nullptr;
    OnlineTesting::FakeGamesService* games = nullptr;
    Zelkor::UI::UIManager* manager = nullptr;
    GameEngine* engine = nullptr;
};

// Starting from 10 coins and 100 earned, the reward of 50 must be added to both, giving 60 and
// 150. The board's entry moves from the default id to the network's id, so the player is not
// listed twice.
TEST_F(GameEngineOnline, TheFirstLogInPaysTheRewardOnceSavedWithAThankYouNote) {
    state->Coins = 10;
    state->TotalCoinsEarned = 100;
    ASSERT_TRUE(state->GiveRewardToFacebookLogin);  // set at start for a player never logged in
    LogIn();
    EXPECT_EQ(state->Coins, 60u);
    EXPECT_EQ(state->TotalCoinsEarned, 150u);
    EXPECT_FALSE(state->GiveRewardToFacebookLogin);
    EXPECT_TRUE(state->LoggedInToFacebook);
    EXPECT_EQ(Leaderboard::playerId, "1001");
    EXPECT_TRUE(engine->leaderboard.Contains("1001"));
    EXPECT_FALSE(engine->leaderboard.Contains(Leaderboard::defaultPlayerId));
    ASSERT_FALSE(InfoRecorder::texts.empty());
    EXPECT_EQ(InfoRecorder::texts.back(), "Thanks for logging in!\nHere are 50 gems");
    // The coins and the cleared flag have to be in the same save. With the coins stored but the
    // flag still set, the next launch could pay the reward again.
    std::shared_ptr<GameState> saved = SavedState();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Coins, 60u);
    EXPECT_FALSE(saved->GiveRewardToFacebookLogin);
    EXPECT_TRUE(saved->LoggedInToFacebook);

    // Later notifications (a permission's log-in, the next launch's) pay nothing.
    manager->HideInfo();
    Frames(2);
    // The list is emptied after the first note, so an empty list at the end proves that the second
    // log-in showed none.
    InfoRecorder::texts.clear();
    LogIn();
    EXPECT_EQ(state->Coins, 60u);
    EXPECT_TRUE(InfoRecorder::texts.empty());
}

TEST_F(GameEngineOnline, TheLogInRewardIsOfferedToTheCoinsAchievements) {
    auto& achievements = Inactive<Product::Social::GameAchievements>("Achievements");
    Zelkor::Social::GooglePlayAchievements::Achievement coins;
    coins.achievement = Zelkor::Social::SocialConfig::Achievement::Coins1000;
    coins.id = "coins1000";
    coins.value = 1000;
    achievements.coinsAchievements.achievements = {coins};
    achievements.gameObject().SetActive(true);
    games->signedIn = true;
    state->TotalCoinsEarned = 960;  // the 50 of the reward reach 1,000
    LogIn();
    EXPECT_EQ(games->unlocked, (std::vector<std::string>{"coins1000"}));
}

// The order of the cases matters. The stored gender begins as Male, so the first case has to
// change it to Female and the second has to change it back; the third gives no gender and must
// leave Male standing. An unknown gender is also left out of the event instead of being sent with
// an empty value.
TEST_F(GameEngineOnline, TheProfileGivesNamesGenderAndAges) {
    struct Case {
        GameState::Gender gender;
        const char* letter;  // empty: no "gender" key
        GameState::Gender kept;
    };
    const Case cases[] = {{GameState::Gender::Female, "f", GameState::Gender::Female},
                          {GameState::Gender::Male, "m", GameState::Gender::Male},
                          {GameState::Gender::Unknown, "", GameState::Gender::Male}};
    state->UserGender = GameState::Gender::Male;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        // Without this the events of the earlier cases would still be queued and the count of one
        // would fail from the second case on.
        Zelkor::Reporting::BI::eventsQueue.clear();
        social->loggedIn = true;
        auto details = std::make_shared<FacebookUserDetails>();
        details->id = "1001";
        details->firstName = "Alice";
        details->lastName = "Example";
        details->gender = c.gender;
        details->locale = "en_GB";
        details->minAge = 18;
        details->maxAge = 20;
        engine->OnUserDetailsResponse(std::nullopt, details);
        EXPECT_EQ(engine->playerFirstName, "Alice");
        EXPECT_EQ(engine->playerLastName, "Example");
        EXPECT_EQ(state->UserGender, c.kept);
        const auto sent = Events("FBuser");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->Get("FBID").ToString(), "1001");
        EXPECT_EQ(sent[0]->Get("locale").ToString(), "en_GB");
        // The event has to carry the same minimum age that the state ended up with, and the next
        // check makes sure that this age was really filled in.
        EXPECT_EQ(sent[0]->Get("FBminAge").ToString(), std::to_string(state->MinAge));
        EXPECT_NE(state->MinAge, 0u);
        EXPECT_EQ(sent[0]->ContainsKey("gender"), std::string(c.letter) != "");
        if (*c.letter != '\0') {
            EXPECT_EQ(sent[0]->Get("gender").ToString(), c.letter);
        }
    }
}

// The handler takes an optional error and a details pointer; here the error is set and the pointer
// is null, so the details must not be touched. Comparing the request count before and after shows
// that the score request does not depend on the profile arriving.
TEST_F(GameEngineOnline, AFailedProfileIsReportedAndTheScoresAreAskedForAnyway) {
    social->loggedIn = true;
    const std::size_t before = social->requests.size();
    engine->OnUserDetailsResponse(std::string("HTTP 503"), nullptr);
    const auto errors = Events("ERRORFBUser");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->Get("error").ToString(), "HTTP 503");
    EXPECT_TRUE(Events("FBuser").empty());
    EXPECT_GT(social->requests.size(), before);
}

// With the player at 120, both 150 and 400 are ahead; the challenger is the nearest of them,
// "1002" with 150, not the leader.
TEST_F(GameEngineOnline, FriendsScoresMakeTheBoardAndTheFriendJustAboveTheChallenger) {
    LogIn();
    state->Highscore = 120;
    state->MaxFriendsPlaying = 0;
    // Equal to the stored best score, so the network has nothing better to offer and the best
    // score stays out of this test.
    FacebookLeaderboard::knownScore = 120;
    const FacebookLeaderboard::Scores scores =
        ScoresOf({{"1003", 400}, {"1002", 150}, {"1001", 120}});
    engine->OnScoresReceived(std::nullopt, &scores);

    EXPECT_EQ(engine->challengerId, "1002");
    // The friends in their order, the player right under the challenger.
    EXPECT_LT(engine->leaderboard.GetRank("1003"), engine->leaderboard.GetRank("1002"));
    // Ranks grow downwards, so one more than the challenger's rank means that nobody, generated or
    // real, stands between the two.
    EXPECT_EQ(engine->leaderboard.GetPlayerRank(), engine->leaderboard.GetRank("1002") + 1);
    // Topped up with generated challengers.
    EXPECT_GT(engine->leaderboard.Count(), 3);
    // The count is the length of the received list, so it includes the player's own entry. It also
    // raises the stored maximum from 0 to 3, and that is saved.
    EXPECT_EQ(engine->friendsPlaying, 3u);
    EXPECT_EQ(state->MaxFriendsPlaying, 3u);
    EXPECT_EQ(SavedState()->MaxFriendsPlaying, 3u);
    const auto sent = Events("FBScores");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Get("size").ToString(), "3");
    // Counted from zero in the received list: "1003" is 0, "1002" is 1 and the player "1001" is 2.
    EXPECT_EQ(sent[0]->Get("position").ToString(), "2");
    EXPECT_EQ(sent[0]->Get("FBID").ToString(), "1001");
}

// The network knows 800 while the device has 100, so the higher one wins and is saved. Since 800
// lies between 500 and 1200, the last level reached moves from 1 to 2 along with it.
TEST_F(GameEngineOnline, TheNetworksBetterScoreRaisesTheBestSavedAndOpensItsLevels) {
    LogIn();
    state->Highscore = 100;
    state->LastLevel = 1;
    FacebookLeaderboard::knownScore = 800;  // level 2 (500 to 1200)
    const FacebookLeaderboard::Scores scores = ScoresOf({{"1002", 900}, {"1001", 800}});
    engine->OnScoresReceived(std::nullopt, &scores);
    EXPECT_EQ(state->Highscore, 800u);
    EXPECT_EQ(state->LastLevel, 2u);
    std::shared_ptr<GameState> saved = SavedState();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Highscore, 800u);
    EXPECT_EQ(engine->challengerId, "1002");
}

// The list has no entry for "1001", and the fixture left the known score at 0. The board must then
// use the stored best of 200, which places the player between 250 and 90, with "1002" as the
// challenger.
TEST_F(GameEngineOnline, APlayerWithoutAScoreOnTheNetworkRacesWithTheBestScore) {
    LogIn();
    state->Highscore = 200;
    const FacebookLeaderboard::Scores scores = ScoresOf({{"1002", 250}, {"1003", 90}});
    engine->OnScoresReceived(std::nullopt, &scores);
    EXPECT_EQ(engine->leaderboard.GetPlayerScore(), 200);
    EXPECT_EQ(engine->leaderboard.GetPlayerRank(), engine->leaderboard.GetRank("1002") + 1);
    EXPECT_EQ(engine->challengerId, "1002");
    // -1 tells the reports that the player was not in the received list, as 0 would mean first
    // place.
    EXPECT_EQ(Events("FBScores")[0]->Get("position").ToString(), "-1");
}

// The scores pointer is null when an error is given, so the engine has to report and return before
// it rebuilds the board or picks a challenger. The size and challenger taken beforehand show that
// it kept both.
TEST_F(GameEngineOnline, AFailedScoreListIsReportedAndChangesNothing) {
    LogIn();
    const int before = engine->leaderboard.Count();
    const std::string challenger = engine->challengerId;
    engine->OnScoresReceived(std::string("Failed to parse response JSON"), nullptr);
    const auto errors = Events("ERRORFBScores");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->Get("error").ToString(), "Failed to parse response JSON");
    EXPECT_EQ(engine->leaderboard.Count(), before);
    EXPECT_EQ(engine->challengerId, challenger);
    EXPECT_TRUE(Events("FBScores").empty());
}

// The friend "1002" is first put on the board so that its absence afterwards means something. The
// new board keeps the player's 120 from the stored best score, now under the default id, and is
// filled up with generated challengers again.
TEST_F(GameEngineOnline, LoggingOutStartsTheBoardAfreshUnderTheLocalId) {
    LogIn();
    state->Highscore = 120;
    const FacebookLeaderboard::Scores scores = ScoresOf({{"1002", 150}, {"1001", 120}});
    engine->OnScoresReceived(std::nullopt, &scores);
    int updates = 0;
    // The event is static and the handler captures a local by reference, so it has to be removed
    // before the test returns; a later raise would otherwise write to a dead variable.
    const Platform::EventToken token = GameEngine::OnLeaderboardUpdate.Add([&] { ++updates; });
    social->loggedIn = false;
    FacebookManager::OnLoggedOut.Raise();
    GameEngine::OnLeaderboardUpdate.Remove(token);
    // Rebuilding the board takes several steps, yet listeners are to be told once, when it is
    // done.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Leaderboard::playerId, Leaderboard::defaultPlayerId);
    EXPECT_EQ(engine->leaderboard.GetPlayerScore(), 120);
    EXPECT_FALSE(engine->leaderboard.Contains("1002"));
    EXPECT_GT(engine->leaderboard.Count(), 1);  // the generated challengers
}

// No frame runs between the event and the checks, so the flag, its save and the score must all be
// dealt with inside the event's handler.
TEST_F(GameEngineOnline, SigningInToTheGamesServiceIsKeptAndSendsTheBestScore) {
    state->Highscore = 321;
    games->signedIn = true;
    Zelkor::Social::GooglePlayManager::OnLoggedIn.Raise();
    EXPECT_TRUE(state->LoggedInToGooglePlay);
    EXPECT_TRUE(SavedState()->LoggedInToGooglePlay);
    ASSERT_FALSE(games->scores.empty());
    EXPECT_EQ(games->scores.back().score, 321);
}

// A session kept from the last launch is announced when the managers start, which may be
// before the engine does: the engine takes it up when it starts.
TEST_F(GameEngineOnline, AnEngineStartingAfterTheLogInTakesItUp) {
    // The flags are set without raising either log-in event, so the later engine can learn of the
    // sessions only by asking for them as it starts.
    social->loggedIn = true;
    games->signedIn = true;
    state->Highscore = 77;
    // Keeps the log-in reward and its popup out of this test.
    state->GiveRewardToFacebookLogin = false;
    // The fixture's engine started before these sessions existed; it is switched off so that the
    // later one does the work being checked.
    engine->gameObject().SetActive(false);
    GameEngine* later = &Inactive<GameEngine>("Later engine");
    later->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(Leaderboard::playerId, "1001");
    EXPECT_TRUE(later->leaderboard.Contains("1001"));
    EXPECT_TRUE(state->LoggedInToGooglePlay);
    ASSERT_FALSE(games->scores.empty());
    EXPECT_EQ(games->scores.back().score, 77);
}

}  // namespace
