/*
 * Drives the social manager and the score posting against a fake network whose log-in and graph
 * requests wait until the test answers them. A test triggers a call, inspects the request in the
 * network's lists, answers it, then reads the outcome from its counters, the reported events and
 * the static fields. Because granted permissions, the known score and the game's pause are static,
 * the order of connecting, listening and answering decides what a test sees.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeSocialNetwork.h"
#include "gameplay/Engine.h"
#include "platform/time/Time.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookManager.h"

namespace {

using Zelkor::Gameplay::Engine;
using Zelkor::Social::FacebookLeaderboard;
using Zelkor::Social::FacebookManager;

class FacebookManagerTest : public ::testing::Test, public SocialTesting::SocialWorld {
protected:
    void Frame() { runtime.Frame(1.0 / 60); }
    int loggedIn = 0;
    int loggedOut = 0;
    // The handlers count from the moment they are added. A test that calls this before Connect
    // also counts the announcement of a stored session; one that calls it afterwards leaves that
    // out.
    void Listen() {
        FacebookManager::OnLoggedIn.Add([this] { ++loggedIn; });
        FacebookManager::OnLoggedOut.Add([this] { ++loggedOut; });
    }
};

TEST_F(FacebookManagerTest, StartingAnnouncesAStoredSessionOnceTheNetworkIsUp) {
    startLoggedIn = true;
    network = nullptr;
    Listen();
    Connect(false);
    EXPECT_EQ(FacebookManager::instance, manager);
    EXPECT_FALSE(manager->initialized());
    EXPECT_EQ(loggedIn, 0) << "not before the network's start completes";
    // The grants are set after connecting but before init completes, so the check below passes
    // only if the manager reads them when the network comes up.
    network->granted = {"public_profile", "publish_actions"};
    network->init();
    EXPECT_TRUE(manager->initialized());
    EXPECT_EQ(network->activations, 1);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(FacebookLeaderboard::gotPublishPermission) << "the stored session's grants count";
    Frame();
    EXPECT_GE(network->updates, 1) << "the manager drives the network every frame";
}

TEST_F(FacebookManagerTest, LoginAsksForTheReadPermissionsAndAnnouncesOnlyASuccess) {
    Listen();
    Connect();
    EXPECT_EQ(loggedIn, 0);
    manager->Login();
    ASSERT_EQ(network->logins.size(), 1u);
    EXPECT_EQ(network->logins[0].permissions, (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_FALSE(network->logins[0].publish);
    // A failed log-in must leave no trace: no announcement and no reported event, so the single
    // event counted further down belongs to the second attempt.
    network->AnswerLogin(false);
    EXPECT_EQ(loggedIn, 0);
    EXPECT_TRUE(Events("FBLogin").empty());

    manager->Login();
    network->AnswerLogin(true, {"public_profile", "email"});
    EXPECT_EQ(loggedIn, 1);
    ASSERT_EQ(Events("FBLogin").size(), 1u);
    EXPECT_EQ(Text(Events("FBLogin")[0], "FBID"), "1001");
    EXPECT_EQ(FacebookManager::grantedPermissions, (std::vector<std::string>{"public_profile", "email"}));
}

TEST_F(FacebookManagerTest, LogoutReportsThePlayerWhoWasLoggedInAndAnnouncesItNextFrame) {
    startLoggedIn = true;
    Listen();
    Connect();
    // The event is reported inside this call, while the handlers run a frame later; the checks
    // before and after Frame keep the two apart.
    manager->Logout();
    EXPECT_EQ(network->logouts, 1);
    ASSERT_EQ(Events("FBLogout").size(), 1u);
    EXPECT_EQ(Text(Events("FBLogout")[0], "FBID"), "1001") << "the id read before the log-out";
    EXPECT_EQ(loggedOut, 0);
    Frame();
    EXPECT_EQ(loggedOut, 1);
    Frame();
    EXPECT_EQ(loggedOut, 1) << "once";
    EXPECT_TRUE(FacebookManager::grantedPermissions.empty());
}

TEST_F(FacebookManagerTest, PermissionRequestsSkipWhatIsGranted) {
    // One row gives the permissions already held, up to three asked for, and the request expected.
    // With "c" held and a, b, c asked, the text is "a,b"; with all three held nothing is asked and
    // the callback gets true at once.
    struct Case {
        std::vector<std::string> granted;
        std::optional<std::string> p1, p2, p3;
        std::optional<std::string> publishLogin;  // the text asked; absent: answered at once
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {{}, "publish_actions", std::nullopt, std::nullopt, "publish_actions"},
        {{}, "a", "b", "c", "a,b,c"},
        {{"c"}, "a", "b", "c", "a,b"},
        {{"b"}, "a", "b", "c", "a,c"},
        {{"a"}, "a", std::nullopt, std::nullopt, std::nullopt},
        {{"a"}, "a", "b", std::nullopt, "b"},
        {{"a", "b"}, "a", "b", "c", "c"},
        {{"a", "b", "c"}, "a", "b", "c", std::nullopt},
    };
    Connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1.value_or("(none)") + " " + c.p2.value_or("-") + " " + c.p3.value_or("-"));
        FacebookManager::grantedPermissions = c.granted;
        // No case answers its log-in, so the previous row's request would still be listed and
        // break the size check.
        network->logins.clear();
        std::vector<bool> answers;
        manager->RequestPermissions(c.p1, [&answers](bool granted) { answers.push_back(granted); },
                                    c.p2, c.p3);
        if (c.publishLogin) {
            ASSERT_EQ(network->logins.size(), 1u);
            EXPECT_TRUE(network->logins[0].publish);
            // The permissions left to ask travel as one comma-joined string, so the vector has a
            // single element even for "a,b,c".
            EXPECT_EQ(network->logins[0].permissions, std::vector<std::string>{*c.publishLogin});
            EXPECT_TRUE(answers.empty());
        } else {
            EXPECT_TRUE(network->logins.empty());
            EXPECT_EQ(answers, std::vector<bool>{true});
        }
    }
}

TEST_F(FacebookManagerTest, TheNetworksSheetGivesBackThePauseItFound) {
    Connect();
    struct Case {
        bool pausedBefore;
    };
    // The same show and hide runs from both starting states: hiding the sheet must return to the
    // state found, not simply unpause.
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.pausedBefore ? "paused before" : "running before");
        if (c.pausedBefore) {
            Engine::OnGamePaused();
        } else {
            Engine::OnGameUnpaused();
        }
        network->hide(true);
        EXPECT_TRUE(Engine::IsPaused()) << "the game waits under the sheet";
        network->hide(false);
        EXPECT_EQ(Engine::IsPaused(), c.pausedBefore);
    }
    // A run paused by the player while the sheet was up stays paused: only this
    // manager's own pause is given back.
    Engine::OnGameUnpaused();
    network->hide(true);
    network->hide(false);
    EXPECT_FALSE(Engine::IsPaused());
    Engine::OnGamePaused();
    network->hide(true);
    // The sheet is still up when the manager is destroyed. The pause was there before the sheet,
    // so the manager's removal must not lift it; the frame lets that removal run before the check.
    Platform::GameObject::Destroy(object);
    Frame();
    EXPECT_TRUE(Engine::IsPaused()) << "a manager that goes leaves the player's pause alone";
    object = nullptr;
    // The pause is static and outlives this test, so it is lifted again for whatever runs next.
    Engine::OnGameUnpaused();
}

TEST_F(FacebookManagerTest, APostedScoreAsksForThePublishPermissionOnceALaunch) {
    startLoggedIn = true;
    Connect();
    // Listening starts after Connect so that the stored session's announcement is not counted; the
    // one log-in seen below is then the publish log-in.
    Listen();
    FacebookLeaderboard::PostScore(500);
    ASSERT_EQ(network->logins.size(), 1u);
    EXPECT_TRUE(network->logins[0].publish);
    EXPECT_EQ(network->logins[0].permissions, std::vector<std::string>{"publish_actions"});
    network->AnswerLogin(true, {"public_profile"});  // refused: logged in, no grant
    EXPECT_EQ(loggedIn, 1) << "a publish log-in is a log-in";
    EXPECT_FALSE(FacebookLeaderboard::gotPublishPermission);

    // The first request is remembered in publishPermissionAsked, so higher scores neither open
    // another sheet nor reach the network without the grant. The list is empty because an answered
    // log-in leaves it.
    FacebookLeaderboard::PostScore(600);
    FacebookLeaderboard::PostScore(700);
    EXPECT_TRUE(network->logins.empty()) << "no second sheet after a refusal";
    EXPECT_TRUE(network->graphs.empty());
}

TEST_F(FacebookManagerTest, WithThePermissionTheScoreIsPostedAndKnown) {
    startLoggedIn = true;
    Connect();
    FacebookLeaderboard::PostScore(500);
    network->AnswerLogin(true, {"public_profile", "publish_actions"});
    EXPECT_TRUE(FacebookLeaderboard::gotPublishPermission);

    // The grant does not send the 500 that prompted the sheet: the list holds one request, and it
    // carries 800.
    FacebookLeaderboard::PostScore(800);
    ASSERT_EQ(network->graphs.size(), 1u);
    EXPECT_EQ(network->graphs[0].path, "/me/scores");
    EXPECT_EQ(network->graphs[0].method, Platform::SocialNetwork::Method::Post);
    EXPECT_EQ(network->graphs[0].form, (std::map<std::string, std::string>{{"score", "800"}}));
    network->AnswerGraph(R"({"success":true})");
    EXPECT_EQ(FacebookLeaderboard::knownScore, 800u);

    // With knownScore at 800, posting 800 again sends nothing. The 900 after it does go out, but
    // its error leaves knownScore at 800 and is reported as an event.
    FacebookLeaderboard::PostScore(800);
    EXPECT_TRUE(network->graphs.empty()) << "a score the network has is not posted again";
    FacebookLeaderboard::PostScore(900);
    network->AnswerGraph("", "Posting scores needs the publish_actions permission");
    EXPECT_EQ(FacebookLeaderboard::knownScore, 800u) << "a refused post is not known";
    EXPECT_EQ(Events("ERRORFBPostScore").size(), 1u);
}

TEST_F(FacebookManagerTest, NothingIsPostedWhileLoggedOut) {
    Connect();
    FacebookLeaderboard::PostScore(500);
    EXPECT_TRUE(network->logins.empty());
    EXPECT_TRUE(network->graphs.empty());
    // The flag stays false, so trying to post while logged out does not use up the one request
    // allowed per launch.
    EXPECT_FALSE(FacebookLeaderboard::publishPermissionAsked);
}

}  // namespace
