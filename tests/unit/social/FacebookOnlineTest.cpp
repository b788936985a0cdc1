// The game's side of the social network over the real client and the stand-in server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gameplay/Engine.h"
#include "platform/canvas/NamedControls.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HttpSocialNetwork.h"
#include "platform/services/SocialLoginSheet.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookManager.h"
#include "social/FacebookPictureCache.h"
#include "social/FacebookUserDetails.h"
#include "support/SocialServer.h"
#include "support/TempDir.h"

namespace {

using Platform::SocialLoginSheet;
using Zelkor::Social::FacebookLeaderboard;
using Zelkor::Social::FacebookManager;
using Zelkor::Social::FacebookUserDetails;

// Fixture that runs frames in real time against a local Python server, so an answer arrives some
// unknown number of frames after its request. Tests therefore wait on conditions through
// FramesUntil instead of counting frames. The social classes keep their state in statics, which is
// cleared before and after each test.
class FacebookOnline : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves SetUp before the runtime exists, yet TearDown still runs. That
        // works because resetting an empty pointer does nothing and echo_ has a default to
        // restore.
        if (!TestSupport::SocialServer::PythonAvailable()) GTEST_SKIP() << "python3 is not installed";
        ::setenv("no_proxy", "*", 1);
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        // Storage is pointed at the temporary folder before the runtime is made, so nothing the
        // test writes lands in the real data directory.
        Platform::Storage::SetDataDirectory(folder.Path());
        Platform::Screen::SetSize(960, 540);
        Clean();
        runtime = std::make_unique<Platform::Runtime>();
    }
    void TearDown() override {
        // The runtime goes first, while its components can still use the statics and the temporary
        // folder. Clean then drops the handlers that captured this fixture, which is about to be
        // destroyed.
        runtime.reset();
        Clean();
        Platform::Storage::SetDataDirectory({});
        Platform::Log::SetEcho(echo_);
    }
    static void Clean() {
        Zelkor::Reporting::BI::Reset();
        FacebookManager::OnLoggedIn.Clear();
        FacebookManager::OnLoggedOut.Clear();
        FacebookManager::grantedPermissions.clear();
        FacebookUserDetails::Clear();
        FacebookLeaderboard::knownScore = 0;
        FacebookLeaderboard::gotPublishPermission = false;
        FacebookLeaderboard::publishPermissionAsked = false;
    }

    // The stand-in with `data` (the sample when empty) and the manager over the client.
    void Connect(const std::string& data = "") {
        server = std::make_unique<TestSupport::SocialServer>(data);
        Platform::GameObject* object = Platform::GameObject::Create("Social");
        // The object stays inactive until the network has been handed over, so the manager does
        // not become active without one.
        object->SetActive(false);
        manager = &object->AddComponent<FacebookManager>();
        manager->SetNetwork(
            std::make_unique<Platform::HttpSocialNetwork>(server->ClientOptions(folder.Path())));
        object->SetActive(true);
        FacebookManager::OnLoggedIn.Add([this] { ++loggedIn; });
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on
        // with the failure recorded.
        ASSERT_TRUE(FramesUntil([this] { return manager->initialized(); }));
    }

    // Runs frames until done() holds or the real time is used up. The short sleep gives the client
    // and server time to work between frames. The condition is evaluated once more at the end, so
    // one met by the last frame still counts; it is called many times and should not change
    // anything.
    template <class F>
    bool FramesUntil(F done, double seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runtime->Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Waits for the named control to become pressable, then sends pointer down and up at its
    // position in separate frames, so each is handled by a frame of its own. Returns false if the
    // control does not appear in time.
    bool Press(const std::string& name) {
        if (!FramesUntil([&] { return !Platform::NamedControls::Pressable(*runtime, name).empty(); }))
            return false;
        const Platform::Vector2 spot = Platform::NamedControls::Pressable(*runtime, name).front();
        runtime->input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, spot});
        runtime->Frame(1.0 / 60);
        runtime->input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, spot});
        runtime->Frame(1.0 / 60);
        return true;
    }
    void LogIn() {
        // Waiting for a rise over the earlier count, not for a fixed number, keeps this usable
        // when a log-in has already been counted.
        const int before = loggedIn;
        manager->Login();
        ASSERT_TRUE(Press(SocialLoginSheet::CONTINUE_BUTTON));
        ASSERT_TRUE(FramesUntil([&] { return loggedIn > before; }));
    }

    // Copy of one answer that outlives the callback. The entries keep the board's order, and
    // answered separates a reply without an error from no reply at all.
    struct Scores {
        std::optional<std::string> error;
        std::vector<std::pair<std::string, std::uint32_t>> entries;
        bool answered = false;
    };
    Scores FetchScores() {
        Scores got;
        FacebookLeaderboard::FetchScores([&got](const auto& error, const FacebookLeaderboard::Scores* scores) {
            got.answered = true;
            got.error = error;
            // A null board comes with a failure: the error is already stored and the entries stay
            // empty.
            if (scores == nullptr) return;
            for (int i = 0; i < scores->Count(); ++i) {
                // The board is read in two steps: GetAt turns a rank into a user id, and Get turns
                // that id into a score.
                got.entries.emplace_back(scores->GetAt(i), scores->Get(scores->GetAt(i)));
            }
        });
        EXPECT_TRUE(FramesUntil([&got] { return got.answered; }));
        return got;
    }
    std::pair<std::optional<std::string>, std::shared_ptr<FacebookUserDetails>> FetchMe() {
        // The outer optional tells whether an answer came, the inner one whether it was an error.
        // Without an answer in time the caller gets the error "no answer" and null details, so it
        // cannot be mistaken for success.
        std::optional<std::pair<std::optional<std::string>, std::shared_ptr<FacebookUserDetails>>> got;
        FacebookUserDetails::Fetch(
            "me", [&got](const auto& error, const auto& details) { got.emplace(error, details); },
            "id,first_name,last_name,gender,locale,age_range");
        EXPECT_TRUE(FramesUntil([&got] { return got.has_value(); }));
        return got.value_or(std::make_pair(std::optional<std::string>("no answer"), nullptr));
    }

    TestSupport::TempDir folder;
    // Members are destroyed in reverse order, so the server stops before the folder it shares with
    // the client is removed.
    std::unique_ptr<TestSupport::SocialServer> server;
    std::unique_ptr<Platform::Runtime> runtime;
    FacebookManager* manager = nullptr;
    int loggedIn = 0;

private:
    // Holds the log setting found by SetUp; the default is what TearDown restores when the test
    // was skipped before the setting was read.
    bool echo_ = true;
};

TEST_F(FacebookOnline, LogInThenProfileScoresAndPictures) {
    Connect();
    EXPECT_FALSE(FacebookManager::LoggedIn());
    manager->Login();
    ASSERT_TRUE(FramesUntil([&] {
        return Platform::NamedControls::Shown(*runtime, SocialLoginSheet::CONTINUE_BUTTON);
    }));
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused()) << "the game waits under the sheet";
    ASSERT_TRUE(Press(SocialLoginSheet::CONTINUE_BUTTON));
    // The pause ends within the two frames of the press, while the log-in itself may still be
    // under way; that is why the announcement is waited for separately.
    EXPECT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
    ASSERT_TRUE(FramesUntil([&] { return loggedIn == 1; }));
    EXPECT_EQ(FacebookManager::CurrentUserId(), "1001");

    auto [error, me] = FetchMe();
    EXPECT_EQ(error, std::nullopt);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->firstName, "Alice");
    EXPECT_EQ(me->gender, Zelkor::GameState::Gender::Female);
    EXPECT_EQ(me->minAge, 21);
    EXPECT_EQ(me->maxAge, 30);

    Scores scores = FetchScores();
    EXPECT_EQ(scores.error, std::nullopt);
    // Highest score first, with the logged-in player included even at 0.
    EXPECT_EQ(scores.entries, (std::vector<std::pair<std::string, std::uint32_t>>{
                                  {"1002", 1500}, {"1003", 800}, {"1004", 350}, {"1001", 0}}));
    // Fetching the scores also stores the players' details, so a name is available here without a
    // request for that profile.
    EXPECT_EQ(FacebookUserDetails::Get("1003")->name, "Carla Demo");

    std::shared_ptr<Platform::Picture> picture;
    FacebookUserDetails::FetchPicture(
        "1002", [&picture](const std::string&, const auto& p) { picture = p; }, 128, 128);
    ASSERT_TRUE(FramesUntil([&picture] { return picture != nullptr; }));
    EXPECT_EQ(picture->width(), 128);
    const std::string url = server->Url() + "/pictures/1002.png";
    EXPECT_EQ(FacebookUserDetails::Get("1002")->pictureUrl, url);
    // Kept in the data folder, written in the background.
    ASSERT_TRUE(FramesUntil([] { return Zelkor::Social::FacebookPictureCache::Pending() == 0; }));
    EXPECT_TRUE(std::filesystem::exists(Zelkor::Social::FacebookPictureCache::FileOf(url)));
}

TEST_F(FacebookOnline, APostedBestScoreAsksOnceThenReachesTheNetwork) {
    Connect();
    LogIn();
    FacebookLeaderboard::PostScore(2000);
    ASSERT_TRUE(Press(SocialLoginSheet::CONTINUE_BUTTON)) << "the publish permission's sheet";
    ASSERT_TRUE(FramesUntil([&] { return loggedIn == 2; })) << "a publish log-in is announced";
    EXPECT_TRUE(FacebookLeaderboard::gotPublishPermission);
    // The first call only led to the permission sheet. The score has to be posted again after the
    // grant, and knownScore changes once the server has accepted it.
    FacebookLeaderboard::PostScore(2000);
    ASSERT_TRUE(FramesUntil([] { return FacebookLeaderboard::knownScore == 2000; }));
    EXPECT_NE(server->State().find("\"score\": 2000"), std::string::npos);
    Scores scores = FetchScores();
    ASSERT_FALSE(scores.entries.empty());
    // 2000 beats the sample's best score of 1500, so the player moves from last place to first.
    EXPECT_EQ(scores.entries.front(), (std::pair<std::string, std::uint32_t>{"1001", 2000}));
}

TEST_F(FacebookOnline, ARefusedPublishPermissionIsNotAskedAgain) {
    Connect(R"({"account":"1001","users":[{"id":"1001","first_name":"Alice","color":"#3b7dd8"}],
                "decline":["publish_actions"]})");
    LogIn();
    FacebookLeaderboard::PostScore(2000);
    ASSERT_TRUE(Press(SocialLoginSheet::CONTINUE_BUTTON));
    // The first count comes from LogIn, the second from the publish log-in, which succeeds
    // although the permission was declined.
    ASSERT_TRUE(FramesUntil([&] { return loggedIn == 2; }));
    EXPECT_FALSE(FacebookLeaderboard::gotPublishPermission);
    FacebookLeaderboard::PostScore(2100);
    // Something that must not appear cannot be waited for, so a few frames give a second sheet the
    // chance to show before its absence is checked.
    for (int i = 0; i < 10; ++i) runtime->Frame(1.0 / 60);
    EXPECT_FALSE(Platform::NamedControls::Shown(*runtime, SocialLoginSheet::CONTINUE_BUTTON));
    EXPECT_NE(server->State().find("\"posted\": []"), std::string::npos);
}

TEST_F(FacebookOnline, ScoresPastTheGamesRangeAreClamped) {
    Connect(R"({"account":"1001","users":[{"id":"1001","first_name":"Alice","color":"#3b7dd8"},
                {"id":"1002","first_name":"Bob","color":"#d8643b"}],
                "friends":{"1001":["1002"]},"scores":{"1002":5000000000,"1001":4294967295}})");
    LogIn();
    Scores scores = FetchScores();
    // Scores are held in 32 bits, whose largest value is 4294967295. The 5000000000 is cut to
    // that, while the player's own score equals it and passes unchanged, so both entries read the
    // same but only one clamp is reported.
    EXPECT_EQ(scores.entries, (std::vector<std::pair<std::string, std::uint32_t>>{
                                  {"1002", 4294967295u}, {"1001", 4294967295u}}));
    // Fetching the board also sets knownScore from the player's own entry.
    EXPECT_EQ(FacebookLeaderboard::knownScore, 4294967295u);
    int clamped = 0;
    for (const auto& event : Zelkor::Reporting::BI::eventsQueue) {
        if (event->Find("event") != nullptr && event->Find("event")->ToString() == "ERRORFBScoreClamped")
            ++clamped;
    }
    EXPECT_EQ(clamped, 1);
}

TEST_F(FacebookOnline, ADownOrGarbledNetworkReachesTheGameAsErrors) {
    Connect();
    // The log-in has to finish while the server still answers properly; the modes set below then
    // affect just the fetches.
    LogIn();
    server->SetMode("down");
    EXPECT_EQ(FetchMe().first, "Service unavailable");
    EXPECT_EQ(FetchScores().error, "Service unavailable");
    std::optional<std::string> pictureError;
    FacebookUserDetails::FetchPicture(
        "1003", [&pictureError](const std::string& e, const auto&) { pictureError = e; }, 128, 128);
    ASSERT_TRUE(FramesUntil([&] { return pictureError.has_value(); }));
    EXPECT_EQ(pictureError, "Service unavailable");

    server->SetMode("garbage");
    EXPECT_EQ(FetchMe().first, "Failed to parse response JSON");
    EXPECT_EQ(FetchScores().error, "Failed to parse response JSON");
    // Cleared so that the wait below needs a new answer and cannot pass on the error left from the
    // first mode.
    pictureError.reset();
    FacebookUserDetails::FetchPicture(
        "1003", [&pictureError](const std::string& e, const auto&) { pictureError = e; }, 128, 128);
    ASSERT_TRUE(FramesUntil([&] { return pictureError.has_value(); }));
    // The profile may not be stored at all after these failures, so null details and details
    // without a picture both count as no picture.
    EXPECT_EQ(FacebookUserDetails::Get("1003") ? FacebookUserDetails::Get("1003")->picture : nullptr,
              nullptr);

    // The same session works again once the server recovers, with no new log-in.
    server->SetMode("ok");
    EXPECT_EQ(FetchMe().first, std::nullopt);
}

}  // namespace
