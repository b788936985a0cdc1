// The game's achievements: thresholds passed by reported scores and coin totals unlock
// their achievements once a launch, and those passed while signed out unlock at the next
// sign-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "social/GameAchievements.h"
#include "social/GooglePlayManager.h"
#include "support/RecordingGamesService.h"
#include "support/TempDir.h"

using Product::Social::GameAchievements;
using Zelkor::Social::GooglePlayAchievements;
using Zelkor::Social::GooglePlayManager;
using Kind = Zelkor::Social::SocialConfig::Achievement;

namespace {

// The thresholds rise, and `index` counts how many have been reached from the front: a score of
// 1200 passes 100, 500 and 1000 and gives 3.
GooglePlayAchievements::AchievementsList ScoreList() {
    GooglePlayAchievements::AchievementsList list;
    list.achievements = {{Kind::Score100, "achievement_score_100", 100, false, false},
                         {Kind::Score500, "achievement_score_500", 500, false, false},
                         {Kind::Score1000, "achievement_score_1000", 1000, false, false},
                         {Kind::Score5000, "achievement_score_5000", 5000, false, false}};
    return list;
}

class GameAchievementsTest : public ::testing::Test {
protected:
    // The plain service pointer is taken before ownership moves to the manager, so tests can still
    // confirm sign-ins and read the recorded calls. The closing frame lets the new component
    // start.
    GameAchievementsTest() {
        Zelkor::Reporting::BI::Reset();
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        auto service = std::make_unique<TestSupport::RecordingGamesService>(dir_ / "games.json");
        service_ = service.get();
        services_ = Platform::GameObject::Create("Services");
        manager_ = &services_->AddComponent<GooglePlayManager>(std::move(service));
        Frame();
    }
    ~GameAchievementsTest() override {
        Platform::Log::SetEcho(echo_);
        Zelkor::Reporting::BI::Reset();
    }

    // The game's achievements as a launch starts them.
    GameAchievements& Achievements() {
        auto& achievements =
            Platform::GameObject::Create("Achievements")->AddComponent<GameAchievements>();
        // The lists are filled in after the component has been added, so they must be complete
        // before the first grant call.
        achievements.scoreAchievements = ScoreList();
        achievements.coinsAchievements.achievements = {
            {Kind::Coins1000, "achievement_coins_1000", 1000, false, false}};
        return achievements;
    }
    // Login opens the request, ConfirmSignIn answers it and the frame delivers the answer. A
    // failed ASSERT leaves just this helper, not the calling test.
    void SignIn() {
        manager_->Login();
        service_->ConfirmSignIn();
        Frame();
        ASSERT_TRUE(manager_->isLoggedIn());
    }
    void Frame() { runtime_.Frame(1.0 / 60); }
    // Hands over the calls since the last look, so each expectation covers its own step. The clear
    // is needed because a moved-from vector has no guaranteed content.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent = std::move(service_->calls);
        service_->calls.clear();
        return sent;
    }

    // Declared before the runtime and so destroyed after it, as the service was given a file in
    // this folder.
    TestSupport::TempDir dir_;
    Platform::Runtime runtime_;
    Platform::GameObject* services_ = nullptr;
    GooglePlayManager* manager_ = nullptr;
    TestSupport::RecordingGamesService* service_ = nullptr;

private:
    bool echo_ = true;
};

// Progress moves forward only. 1200 sends three unlocks at once and sets the index to 3; 900 and a
// second 1200 then send nothing, and 5000 sends the last one.
TEST_F(GameAchievementsTest, AReportedValueGrantsEveryThresholdItReachedOnce) {
    struct Step {
        long long value;
        std::vector<std::string> sent;
        int index;
    };
    const std::vector<Step> steps = {
        {99, {}, 0},
        {1200, {"progress achievement_score_100 100", "progress achievement_score_500 100",
                "progress achievement_score_1000 100"}, 3},
        {900, {}, 3},
        {1200, {}, 3},
        {5000, {"progress achievement_score_5000 100"}, 4},  // equal to the threshold
        {999999, {}, 4},
    };
    SignIn();
    GameAchievements& achievements = Achievements();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        GameAchievements::GrantScoreAchievementIfEligible(static_cast<int>(step.value));
        EXPECT_EQ(Sent(), step.sent);
        EXPECT_EQ(achievements.scoreAchievements.index, step.index);
    }
    // The service marks achievements as unlocked during a frame, not when the call is made.
    Frame();
    for (const auto& achievement : service_->Achievements()) {
        EXPECT_EQ(achievement.unlocked, achievement.id != "achievement_coins_1000") << achievement.id;
    }
}

// Works on a bare list, with no GameAchievements created and nobody signed in: index and
// wasGranted record what was reached, whether or not an unlock can be sent.
TEST_F(GameAchievementsTest, AValueEqualToAThresholdGrantsIt) {
    GooglePlayAchievements::AchievementsList list = ScoreList();
    GooglePlayAchievements::GrantAchievementIfEligible(500, list);
    EXPECT_EQ(list.index, 2);
    EXPECT_TRUE(list.achievements[1].wasGranted);
    EXPECT_FALSE(list.achievements[2].wasGranted);
}

TEST_F(GameAchievementsTest, CoinTotalsGrantTheCoinsAchievement) {
    SignIn();
    Achievements();
    GameAchievements::GrantCoinsAchievementIfEligible(999);
    EXPECT_TRUE(Sent().empty());
    // Above the largest signed 32-bit value, 2147483647. Held in an int, the total would turn
    // negative and miss the threshold of 1000.
    GameAchievements::GrantCoinsAchievementIfEligible(4'000'000'000u);
    EXPECT_EQ(Sent(), std::vector<std::string>{"progress achievement_coins_1000 100"});
    GameAchievements::GrantScoreAchievementIfEligible(50);
    EXPECT_TRUE(Sent().empty()) << "the lists are apart";
}

// Progress lives in the component and is not saved, so a new instance counts from 0 and repeats
// its unlocks. Between the two instances a grant call does nothing.
TEST_F(GameAchievementsTest, ALaterLaunchSendsTheSameUnlocksAgain) {
    SignIn();
    GameAchievements* first = &Achievements();
    GameAchievements::GrantScoreAchievementIfEligible(600);
    EXPECT_EQ(Sent().size(), 2u);
    Platform::GameObject::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(GameAchievements::instance, nullptr);
    GameAchievements::GrantScoreAchievementIfEligible(600);
    EXPECT_TRUE(Sent().empty()) << "nothing without an instance";

    Achievements();  // progress starts afresh
    GameAchievements::GrantScoreAchievementIfEligible(600);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"progress achievement_score_100 100",
                                                "progress achievement_score_500 100"}));
}

// Reaching a threshold while signed out still moves the index and marks the achievement, and the
// unlock waits. Signing in sends the waiting ones in the order they were reached, scores before
// coins here.
TEST_F(GameAchievementsTest, ThresholdsPassedWhileSignedOutUnlockAtTheNextSignInOnly) {
    GameAchievements& achievements = Achievements();
    GameAchievements::GrantScoreAchievementIfEligible(1200);
    GameAchievements::GrantCoinsAchievementIfEligible(1500);
    EXPECT_TRUE(Sent().empty()) << "signed out: nothing is sent";
    EXPECT_EQ(achievements.scoreAchievements.index, 3);
    EXPECT_TRUE(achievements.scoreAchievements.achievements[0].wasGranted);

    SignIn();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"progress achievement_score_100 100",
                                                "progress achievement_score_500 100",
                                                "progress achievement_score_1000 100",
                                                "progress achievement_coins_1000 100"}));
    Frame();
    EXPECT_TRUE(service_->Achievements()[2].unlocked);

    // A second sign-in shows that sent unlocks have left the waiting list, and reporting 1200
    // again finds the index already at 3.
    manager_->Logout();
    SignIn();
    EXPECT_TRUE(Sent().empty()) << "each waiting unlock goes once";
    GameAchievements::GrantScoreAchievementIfEligible(1200);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
