// The games service's manager over the local service: the sign-ins and their answers,
// what counts as a login, reports sent only while signed in, and the sign-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "social/GooglePlayManager.h"
#include "support/RecordingGamesService.h"
#include "support/TempDir.h"

using Zelkor::Reporting::BI;
using Zelkor::Social::GooglePlayManager;
using Screen = Platform::LocalGamesService::Screen;

namespace {

// The listeners are attached before any manager exists, so the answer to the sign-in made at start
// is recorded too. They catch three kinds of trace: reported event names, the manager's log lines
// and counts of its login events.
class GooglePlayManagerTest : public ::testing::Test {
protected:
    GooglePlayManagerTest() {
        BI::Reset();
        // A reported line is JSON and only its "event" value is kept. `at` throws when that key is
        // absent, so a malformed report does not pass unnoticed.
        BI::SetEventSink([this](const std::string& line) {
            events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        });
        // The echo setting belongs to the whole process. It is read before being switched off so
        // that the destructor can put it back for the tests that follow.
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        logToken_ = Platform::Log::Subscribe([this](const Platform::LogMessage& message) {
            // Without the log's prefix and clock.
            const auto at = message.text.find("GooglePlayManager ");
            // Messages that do not name the manager are dropped, which lets tests compare `logs`
            // with an exact list whatever other code writes.
            if (at != std::string::npos) logs.push_back(message.text.substr(at));
        });
        // These events are static, so they outlive each manager and each fixture. The callbacks
        // capture `this`, which is why the tokens are kept and removed in the destructor.
        loggedIn_ = GooglePlayManager::OnLoggedIn.Add([this] { ++loggedIn; });
        loggedOut_ = GooglePlayManager::OnLoggedOut.Add([this] { ++loggedOut; });
        failed_ = GooglePlayManager::OnLoginFailed.Add([this] { ++failed; });
    }
    ~GooglePlayManagerTest() override {
        GooglePlayManager::OnLoggedIn.Remove(loggedIn_);
        GooglePlayManager::OnLoggedOut.Remove(loggedOut_);
        GooglePlayManager::OnLoginFailed.Remove(failed_);
        Platform::Log::Unsubscribe(logToken_);
        Platform::Log::SetEcho(echo_);
        BI::Reset();
    }

    // One path for the whole test: a second service built on it finds what the first one saved,
    // which is how a test plays "the next launch".
    std::filesystem::path File() const { return dir_ / "games.json"; }

    // A manager over a fresh service on the file, woken and past its first frame.
    GooglePlayManager& Manager() {
        auto service = std::make_unique<TestSupport::RecordingGamesService>(File());
        // The raw pointer is taken before the move, because `service` is empty afterwards. It
        // stays valid only as long as the manager that now owns the service.
        service_ = service.get();
        Platform::GameObject* object = Platform::GameObject::Create("Services");
        auto& manager = object->AddComponent<GooglePlayManager>(std::move(service));
        Frames(1);
        return manager;
    }
    // Signs in on the service's sheet.
    void SignIn(GooglePlayManager& manager) {
        // An ASSERT that fails here leaves only this helper, not the calling test, so the test's
        // later checks still run.
        manager.Login();
        ASSERT_EQ(service_->shownScreen(), Screen::SignIn);
        service_->ConfirmSignIn();
        Frames(1);
        ASSERT_TRUE(manager.isLoggedIn());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime_.Frame(1.0 / 60);
    }
    // Call this after the setup so that later counts start from zero. It reads through `service_`,
    // so a test that destroys the manager must set that pointer to null first, or this would touch
    // a freed service.
    void Forget() {
        events.clear();
        logs.clear();
        loggedIn = loggedOut = failed = 0;
        if (service_ != nullptr) service_->calls.clear();
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Declared before the runtime and therefore destroyed after it, so the folder still exists
    // while the runtime is torn down.
    TestSupport::TempDir dir_;
    Platform::Runtime runtime_;
    TestSupport::RecordingGamesService* service_ = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> logs;
    int loggedIn = 0;
    int loggedOut = 0;
    int failed = 0;

private:
    bool echo_ = true;
    Platform::EventToken logToken_ = 0;
    Platform::EventToken loggedIn_ = 0;
    Platform::EventToken loggedOut_ = 0;
    Platform::EventToken failed_ = 0;
};

// Two launches on one file: the first finds no earlier sign-in and fails, then signs in by the
// sheet; the second succeeds without one.
TEST_F(GooglePlayManagerTest, TheSilentSignInAtStartAnswersLoginCallbackEitherWay) {
    {
        GooglePlayManager& manager = Manager();
        EXPECT_TRUE(service_->activated());
        Frames(1);
        EXPECT_EQ(logs, std::vector<std::string>{"GooglePlayManager LoginCallback: False"})
            << "a failed silent sign-in reaches LoginCallback, which closes \"Please wait...\"";
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(loggedIn, 0);
        EXPECT_EQ(Count("GPLogin"), 0);
        SignIn(manager);
        // A second manager is refused while one is alive, so the first has to be gone at once, not
        // at some later frame, before Manager() runs again.
        Platform::GameObject::DestroyImmediate(&manager.gameObject());
        service_ = nullptr;  // went with its manager
    }
    Forget();
    GooglePlayManager& again = Manager();
    Frames(1);
    EXPECT_TRUE(again.isLoggedIn()) << "signed in before: the next launch signs in silently";
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(Count("GPLogin"), 1);
    EXPECT_TRUE(again.userId().has_value());
    EXPECT_EQ(again.userName(), std::optional<std::string>("Player"));
}

TEST_F(GooglePlayManagerTest, LoginUsesTheSheetAndSignedInItAnswersAtOnce) {
    GooglePlayManager& manager = Manager();
    Frames(1);
    Forget();
    EXPECT_FALSE(manager.userId());
    manager.Login();
    // Several frames pass with the sheet open to show that time alone neither completes the login
    // nor counts it.
    Frames(3);
    EXPECT_EQ(loggedIn, 0) << "waits for the player on the sheet";
    service_->ConfirmSignIn();
    EXPECT_EQ(loggedIn, 0) << "the answer comes with the next frame";
    Frames(1);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(Count("GPLogin"), 1);
    EXPECT_EQ(logs, std::vector<std::string>{"GooglePlayManager LoginCallback: True"});

    manager.Login();
    // No frame runs between this call and the check, so the count going from 1 to 2 shows that the
    // answer came inside Login itself.
    EXPECT_EQ(loggedIn, 2) << "already signed in: counted at once";
    EXPECT_EQ(service_->shownScreen(), Screen::None);
}

// LoginCallback is called directly here. Its argument does not decide the outcome alone: false
// while signed in still raises OnLoggedIn and reports GPLogin, and false while signed out raises
// OnLoginFailed.
TEST_F(GooglePlayManagerTest, AFailedAnswerCountsAsALoginOnlyWhileSignedIn) {
    GooglePlayManager& manager = Manager();
    Frames(1);
    Forget();
    manager.LoginCallback(false);
    EXPECT_EQ(loggedIn, 0);
    EXPECT_EQ(Count("GPLogin"), 0);
    EXPECT_EQ(failed, 1);

    SignIn(manager);
    Forget();
    manager.LoginCallback(false);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(Count("GPLogin"), 1);
    EXPECT_EQ(failed, 0);
    // The log shows the argument as received, so it says False even though this answer was counted
    // as a login.
    EXPECT_EQ(logs, std::vector<std::string>{"GooglePlayManager LoginCallback: False"});
}

TEST_F(GooglePlayManagerTest, ReportsWhileSignedOutSendNothingAndLogNothing) {
    GooglePlayManager& manager = Manager();
    Frames(1);
    Forget();
    manager.UnlockAchievement("achievement_score_100");
    manager.RevealAchievement("achievement_score_500");
    manager.IncrementAchievement("achievement_score_500", 2);
    manager.PostScore(1200);
    // Answers to reports arrive with a later frame, so `logs` is checked only after frames in
    // which one could have come.
    Frames(2);
    EXPECT_TRUE(service_->calls.empty());
    EXPECT_TRUE(logs.empty());
}

TEST_F(GooglePlayManagerTest, ReportsWhileSignedInAreSentAndTheirAnswersLoggedLater) {
    GooglePlayManager& manager = Manager();
    SignIn(manager);
    Forget();
    manager.UnlockAchievement("achievement_score_100");
    manager.RevealAchievement("achievement_score_500");
    manager.IncrementAchievement("achievement_score_500", 2);  // not an incremental one
    manager.PostScore(1200);
    manager.PostScore(1300, std::string(""));  // an empty id is the default board too
    EXPECT_TRUE(logs.empty()) << "answers come later";
    // Unlocking is sent as progress 100 and revealing as progress 0. A score with no board id and
    // one with an empty id both go to leaderboard_best_score.
    EXPECT_EQ(service_->calls, (std::vector<std::string>{
                                   "progress achievement_score_100 100",
                                   "progress achievement_score_500 0",
                                   "increment achievement_score_500 2",
                                   "score 1200 leaderboard_best_score",
                                   "score 1300 leaderboard_best_score"}));
    Frames(1);
    // One frame delivers all five answers, in the order the reports were sent. The increment was
    // sent like the others, and it is the service's answer that turns it down.
    EXPECT_EQ(logs, (std::vector<std::string>{
                        "GooglePlayManager UnlockAchievement achievement_score_100 True",
                        "GooglePlayManager RevealAchievement achievement_score_500 True",
                        "GooglePlayManager IncrementAchievement achievement_score_500 False",
                        "GooglePlayManager PostScore True", "GooglePlayManager PostScore True"}));
    EXPECT_TRUE(service_->Achievements()[0].unlocked);
    EXPECT_EQ(service_->Scores().at(0).score, 1300);
}

TEST_F(GooglePlayManagerTest, LogoutSignsOutOfTheServiceForThisAndTheNextLaunch) {
    {
        GooglePlayManager& manager = Manager();
        SignIn(manager);
        Forget();
        manager.Logout();
        // No frame has run since Logout, so the event, the report and the signed-out state must
        // all be in place when it returns.
        EXPECT_EQ(Count("GPLogout"), 1);
        EXPECT_EQ(loggedOut, 1);
        EXPECT_FALSE(manager.isLoggedIn());
        manager.UnlockAchievement("achievement_score_100");
        EXPECT_TRUE(service_->calls.empty());
        Platform::GameObject::DestroyImmediate(&manager.gameObject());
        service_ = nullptr;
    }
    GooglePlayManager& next = Manager();
    Frames(1);
    EXPECT_FALSE(next.isLoggedIn()) << "no silent sign-in after a sign-out";
}

TEST_F(GooglePlayManagerTest, AnUnreachableServiceFailsTheSignInWithoutASheet) {
    GooglePlayManager& manager = Manager();
    Frames(1);
    Forget();
    service_->SetUnreachable(true);
    manager.Login();
    // Checked before the frame, while a sheet would still be open if Login had shown one. The
    // failure itself is looked for after the frame.
    EXPECT_EQ(service_->shownScreen(), Screen::None);
    Frames(1);
    EXPECT_EQ(logs, std::vector<std::string>{"GooglePlayManager LoginCallback: False"});
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(loggedIn, 0);
}

TEST_F(GooglePlayManagerTest, ASecondManagerIsRefused) {
    GooglePlayManager& first = Manager();
    std::vector<std::string> failures;
    const auto token = Platform::Log::Subscribe([&failures](const Platform::LogMessage& message) {
        failures.push_back(message.text);
    });
    Platform::GameObject::Create("Other")->AddComponent<GooglePlayManager>();
    // The callback holds a reference to the local `failures`, so it has to be unsubscribed before
    // the test returns.
    Platform::Log::Unsubscribe(token);
    EXPECT_EQ(GooglePlayManager::instance, &first);
    const bool refused = std::any_of(failures.begin(), failures.end(), [](const std::string& text) {
        return text.find("GooglePlayManager created more than once!") != std::string::npos;
    });
    EXPECT_TRUE(refused);
}

TEST_F(GooglePlayManagerTest, WithoutAServiceNothingFails) {
    Platform::GameObject* object = Platform::GameObject::Create("Services");
    auto& manager = object->AddComponent<GooglePlayManager>();
    Frames(2);
    manager.Login();
    manager.UnlockAchievement("achievement_score_100");
    manager.PostScore(10);
    manager.Logout();
    EXPECT_FALSE(GooglePlayManager::LoggedIn());
    EXPECT_EQ(loggedIn, 0);
    // The two frames cover the start's failure. No frame follows Login, so its failure must have
    // been raised without waiting for one.
    EXPECT_EQ(failed, 2) << "the start's and the log-in's answers";
}

}  // namespace
