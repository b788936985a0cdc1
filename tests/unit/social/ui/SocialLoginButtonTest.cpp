// The leaderboard and achievements buttons: signing in first when needed, opening their
// screen once per click, and staying out of sight without the games service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "social/GooglePlayManager.h"
#include "social/ui/AchievementsButton.h"
#include "social/ui/LeaderboardButton.h"
#include "support/RecordingGamesService.h"
#include "support/TempDir.h"

using Zelkor::Social::GooglePlayManager;
using Zelkor::Social::UI::AchievementsButton;
using Zelkor::Social::UI::LeaderboardButton;
using Screen = Platform::LocalGamesService::Screen;

namespace {

// What the recording service notes when one board is opened by its id. The list without a chosen
// board is noted as "leaderboards screen" alone.
constexpr const char* kBoardScreen = "leaderboards screen leaderboard_best_score";

class SocialLoginButtonTest : public ::testing::Test {
protected:
    SocialLoginButtonTest() {
        Zelkor::Reporting::BI::Reset();
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
    }
    ~SocialLoginButtonTest() override {
        Platform::Log::SetEcho(echo_);
        Zelkor::Reporting::BI::Reset();
    }

    // Not part of the constructor, because one test needs buttons with no service. Tests that use
    // the service call this before making a button, and `service_` is null until then.
    GooglePlayManager& Manager() {
        auto service = std::make_unique<TestSupport::RecordingGamesService>(dir_ / "games.json");
        service_ = service.get();
        auto& manager =
            Platform::GameObject::Create("Services")->AddComponent<GooglePlayManager>(std::move(service));
        Frame();
        return manager;
    }
    // Returns the social button and hands back the clickable one on the same object through
    // `click`, since tests press one and inspect the other.
    template <class T>
    T& Button(Platform::Button*& click) {
        Platform::GameObject* object = Platform::GameObject::Create("SocialButton");
        click = &object->AddComponent<Platform::Button>();
        T& button = object->AddComponent<T>();
        Frame();  // started
        return button;
    }
    void Frame() { runtime_.Frame(1.0 / 60); }
    // The sheet's answer, heard at the next frame.
    void Answer(bool signIn) {
        // Makes sure that the click or Login really opened the sheet, so that an answer is not
        // given to a sign-in that never began.
        ASSERT_EQ(service_->shownScreen(), Screen::SignIn);
        if (signIn) {
            service_->ConfirmSignIn();
        } else {
            service_->CancelSignIn();
        }
        Frame();
    }

    TestSupport::TempDir dir_;
    Platform::Runtime runtime_;
    TestSupport::RecordingGamesService* service_ = nullptr;

private:
    bool echo_ = true;
};

TEST_F(SocialLoginButtonTest, ALeaderboardButtonSignsInFirstAndOpensItsBoardOnce) {
    GooglePlayManager& manager = Manager();
    Platform::Button* click = nullptr;
    LeaderboardButton& button = Button<LeaderboardButton>(click);
    EXPECT_TRUE(button.ShouldDraw());
    click->Click();
    EXPECT_TRUE(service_->calls.empty()) << "not before the sign-in";
    Answer(true);
    // The click was remembered while the sheet was open and carried out once the login was heard,
    // with no second click.
    EXPECT_EQ(service_->calls, std::vector<std::string>{kBoardScreen});
    EXPECT_EQ(service_->shownScreen(), Screen::Leaderboards);
    service_->CloseScreen();

    // A later sign-in from elsewhere does not reopen it.
    manager.Logout();
    manager.Login();
    Answer(true);
    // The count stays at 1 because the wait ended with the first login; a button still listening
    // would have made it 2.
    EXPECT_EQ(service_->calls.size(), 1u);

    // Signed in: at once.
    click->Click();
    // No frame runs after the click, so the screen must have been opened within it.
    EXPECT_EQ(service_->calls, (std::vector<std::string>{kBoardScreen, kBoardScreen}));
}

TEST_F(SocialLoginButtonTest, ClicksAfterFailedSignInsOpenTheScreenOnceAndAFailureForgetsTheClick) {
    GooglePlayManager& manager = Manager();
    Platform::Button* click = nullptr;
    AchievementsButton& button = Button<AchievementsButton>(click);
    // If each failed round left a listener behind, the later successful sign-in would open the
    // screen several times. The single recorded call below rules that out.
    for (int attempt = 0; attempt < 3; ++attempt) {
        click->Click();
        EXPECT_TRUE(button.waitingForLogin());
        Answer(false);
        EXPECT_FALSE(button.waitingForLogin()) << "a failed sign-in drops the wait";
    }
    // Two clicks on one open sheet wait once.
    click->Click();
    click->Click();
    Answer(true);
    EXPECT_EQ(service_->calls, std::vector<std::string>{"achievements screen"});

    // A failed attempt's click does not fire at a later sign-in elsewhere.
    manager.Logout();
    click->Click();
    Answer(false);
    manager.Login();
    Answer(true);
    // Still the one call from before the sign-out: the cancelled click was dropped, so the login
    // started by the manager opens nothing.
    EXPECT_EQ(service_->calls.size(), 1u);
}

TEST_F(SocialLoginButtonTest, WithoutLoginIfNeededTheGenericBoardOpensSignedOut) {
    Manager();
    Platform::Button* click = nullptr;
    LeaderboardButton& button = Button<LeaderboardButton>(click);
    button.loginIfNeeded = false;
    click->Click();
    // The player is signed out, so the button's own board id is left out and the general list
    // opens without a sign-in sheet.
    EXPECT_EQ(service_->calls, std::vector<std::string>{"leaderboards screen"});
    EXPECT_EQ(service_->shownScreen(), Screen::Leaderboards);
    EXPECT_FALSE(service_->shownLeaderboard());
}

// Manager() is not called here, so `service_` stays null and must not be used.
TEST_F(SocialLoginButtonTest, WithoutTheGamesServiceTheButtonsHideAndDoNothing) {
    Platform::Button* leaderboardClick = nullptr;
    Platform::Button* achievementsClick = nullptr;
    LeaderboardButton& leaderboard = Button<LeaderboardButton>(leaderboardClick);
    AchievementsButton& achievements = Button<AchievementsButton>(achievementsClick);
    EXPECT_FALSE(leaderboard.loginIfNeeded);
    EXPECT_FALSE(leaderboard.googleLeaderboardId);
    EXPECT_FALSE(leaderboard.ShouldDraw());
    EXPECT_FALSE(achievements.ShouldDraw());
    // Clicks are sent although the buttons would not be drawn: a click must do no harm, and must
    // not leave the leaderboard button waiting for a login that cannot come.
    leaderboardClick->Click();
    achievementsClick->Click();
    EXPECT_FALSE(leaderboard.waitingForLogin());
}

}  // namespace
