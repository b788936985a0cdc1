/*
 * Runs the HTTP social-network client against a local server while a live scene shows its log-in
 * sheet and takes the presses. The client advances through Update at the start of a frame, so its
 * answers arrive only while frames run: a helper starts a call, then runs frames until the
 * callback has filled an optional. StartServer has to come before Start, because the client's
 * options are made by the server object. The session file lies in a folder that outlives the
 * client, so resetting the client and starting another stands for the next launch of the game.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas/NamedControls.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HttpSocialNetwork.h"
#include "platform/services/SocialLoginSheet.h"
#include "platform/storage/Storage.h"
#include "support/SocialServer.h"
#include "support/TempDir.h"

namespace http_social_network_test {

using Platform::HttpSocialNetwork;
using Platform::SocialLoginSheet;
using Platform::SocialNetwork;
using Platform::Vector2;

constexpr double kFrameSeconds = 1.0 / 60;

// A running game (960 x 540) and the client, its session in a temporary folder, against
// the stand-in started for each test. Every log line is kept, to check what it shows.
class HttpSocialNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp here, so nothing below is set up, yet TearDown still runs and has
        // to cope with that.
        if (!TestSupport::SocialServer::PythonAvailable()) GTEST_SKIP() << "python3 is not installed";
        ::setenv("no_proxy", "*", 1);
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        logToken_ = Platform::Log::Subscribe(
            [this](const Platform::LogMessage& message) { logged.push_back(message.text); });
        Platform::Screen::SetSize(960, 540);
        runtime = std::make_unique<Platform::Runtime>();
        // The client comes and goes within a test, so the handler looks it up each frame and does
        // nothing while there is none.
        runtime->onFrameStart().Add([this] {
            if (network) network->Update();
        });
    }
    void TearDown() override {
        // The client goes first, while the runtime that carries its sheet is still there.
        network.reset();
        runtime.reset();
        // After a skipped SetUp there was no subscription and the token still has its initial 0.
        if (logToken_ != 0) Platform::Log::Unsubscribe(logToken_);
        Platform::Log::SetEcho(echo_);
    }

    void StartServer(const std::string& data = "") {
        server = std::make_unique<TestSupport::SocialServer>(data);
    }
    // Reads the server object, so StartServer must have been called before.
    HttpSocialNetwork::Options Options(const std::string& url = "") const {
        return server->ClientOptions(folder.Path(), url);
    }
    std::filesystem::path SessionFile() const { return folder / HttpSocialNetwork::kSessionFile; }

    // Init's two callbacks are only recorded: the first is counted, and the second notes whether
    // the game is covered. To imitate a relaunch, reset `network` first, since the assignment
    // builds the new client before it destroys the old one.
    HttpSocialNetwork& Start(HttpSocialNetwork::Options options) {
        network = std::make_unique<HttpSocialNetwork>(std::move(options));
        network->Init([this] { ++initialized; }, [this](bool hidden) { hides.push_back(hidden); });
        Frames(1);
        return *network;
    }
    HttpSocialNetwork& Start() { return Start(Options()); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame(kFrameSeconds);
    }
    // Waits in real time because the server is really contacted. The condition is asked once more
    // at the end, so an answer in the last frame still counts.
    template <class F>
    bool FramesUntil(F done, double seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runtime->Frame(kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Down and up are queued in separate frames at the same spot. False means the control could
    // not be pressed, and no frame was run.
    bool Press(const std::string& name) {
        const std::vector<Vector2> spots = Platform::NamedControls::Pressable(*runtime, name);
        if (spots.empty()) return false;
        runtime->input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, spots.front()});
        Frames(1);
        runtime->input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, spots.front()});
        Frames(1);
        return true;
    }
    // A missing object, an inactive one and one without a Text all give an empty string, so a
    // comparison with the expected words also proves that the object is visible.
    std::string ShownText(const std::string& object) {
        Platform::GameObject* found = Platform::GameObject::Find(object);
        if (found == nullptr || !found->activeInHierarchy()) return "";
        auto* text = found->GetComponent<Platform::Text>();
        return text != nullptr ? text->text() : "";
    }

    // Starts a log-in and waits for the sheet.
    std::optional<SocialNetwork::LoginResult>& BeginLogin(std::vector<std::string> permissions,
                                                         bool publish = false) {
        // Clears the previous answer, so a value in `login` belongs to this log-in. No frame is
        // run here; the caller waits for the sheet or for the answer, whichever it expects.
        login.reset();
        auto done = [this](const SocialNetwork::LoginResult& result) { login = result; };
        if (publish) {
            network->LogInWithPublishPermissions(permissions, done);
        } else {
            network->LogInWithReadPermissions(permissions, done);
        }
        return login;
    }
    // The sheet counts as shown once its continue button is.
    bool SheetShown() {
        return Platform::NamedControls::Shown(*runtime, SocialLoginSheet::CONTINUE_BUTTON);
    }
    // Logs in through the sheet, as the player does.
    void LogIn(std::vector<std::string> permissions = {"public_profile", "email"},
               bool publish = false) {
        // A failed ASSERT leaves only this helper and not the test that called it, so tests check
        // the resulting state for themselves afterwards.
        BeginLogin(std::move(permissions), publish);
        ASSERT_TRUE(FramesUntil([this] { return SheetShown(); })) << "the sheet never showed";
        ASSERT_TRUE(Press(SocialLoginSheet::CONTINUE_BUTTON));
        ASSERT_TRUE(FramesUntil([this] { return login.has_value(); })) << "no log-in answer";
    }

    // Turns the callback into a return value by running frames until the answer is there. When
    // none comes, the wait is reported as a failure and the result carries the error "no answer",
    // so the caller can still read it.
    SocialNetwork::GraphResult Graph(const std::string& path,
                                     SocialNetwork::Method method = SocialNetwork::Method::Get,
                                     std::map<std::string, std::string> form = {}) {
        std::optional<SocialNetwork::GraphResult> answer;
        network->API(path, method, form,
                     [&answer](const SocialNetwork::GraphResult& result) { answer = result; });
        EXPECT_TRUE(FramesUntil([&answer] { return answer.has_value(); })) << path;
        return answer.value_or(SocialNetwork::GraphResult{"no answer", ""});
    }
    SocialNetwork::DownloadResult Download(const std::string& url) {
        std::optional<SocialNetwork::DownloadResult> answer;
        network->DownloadPicture(
            url, [&answer](const SocialNetwork::DownloadResult& result) { answer = result; });
        EXPECT_TRUE(FramesUntil([&answer] { return answer.has_value(); })) << url;
        return answer.value_or(SocialNetwork::DownloadResult{"no answer", ""});
    }
    // Looks for a part of a line, so a secret is found even in the middle of a longer message.
    bool LoggedContains(const std::string& text) const {
        for (const std::string& line : logged) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Declared first and so removed last. It lasts for the whole test, which is what carries a
    // session from one client to the next.
    TestSupport::TempDir folder;
    std::unique_ptr<TestSupport::SocialServer> server;
    std::unique_ptr<Platform::Runtime> runtime;
    std::unique_ptr<HttpSocialNetwork> network;
    std::optional<SocialNetwork::LoginResult> login;
    int initialized = 0;
    // True when the sheet covers the game and false when it is uncovered, in order; a full log-in
    // gives true, false.
    std::vector<bool> hides;
    std::vector<std::string> logged;

private:
    bool echo_ = true;
    Platform::EventToken logToken_ = 0;
};

// Follows one log-in from the sheet to the stored session, then uses that session for a profile,
// scores and a picture.
TEST_F(HttpSocialNetworkTest, LogsInThroughTheSheetAndKeepsTheTokenPrivate) {
    StartServer();
    Start();
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(network->IsLoggedIn());
    EXPECT_EQ(network->UserId(), "");

    BeginLogin({"public_profile", "email"});
    ASSERT_TRUE(FramesUntil([this] { return SheetShown(); }));
    EXPECT_EQ(hides, std::vector<bool>{true}) << "the game is told it is covered";
    EXPECT_EQ(ShownText("SocialLoginAccount"), "Continue as Alice Example");
    EXPECT_EQ(ShownText("SocialLoginPermissions"), "your public profile, your email address");
    EXPECT_FALSE(login.has_value()) << "nothing is answered before the player is";

    ASSERT_TRUE(Press(SocialLoginSheet::CONTINUE_BUTTON));
    // The game is uncovered as soon as the press is handled; the test waits for the log-in answer
    // only after that.
    EXPECT_EQ(hides, (std::vector<bool>{true, false}));
    EXPECT_FALSE(SheetShown());
    ASSERT_TRUE(FramesUntil([this] { return login.has_value(); }));
    EXPECT_FALSE(login->cancelled);
    EXPECT_FALSE(login->error.has_value()) << login->error.value_or("");
    // The list is not in the order asked: "public_profile" was requested first and "email" comes
    // first here.
    EXPECT_EQ(login->grantedPermissions, (std::vector<std::string>{"email", "public_profile"}));
    EXPECT_TRUE(network->IsLoggedIn());
    EXPECT_EQ(network->UserId(), "1001");

    // The session file: the user's alone, and the token nowhere in the log.
    struct stat info {};
    ASSERT_EQ(::stat(SessionFile().c_str(), &info), 0);
    // The mask keeps only the permission bits; 0600 lets the owner read and write and gives nobody
    // else access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string state = server->State();
    // The token is cut out of the server's own state, from the end of this marker up to the next
    // quotation mark, so the test knows the real value to look for.
    const std::string marker = "\"token\": \"";
    const std::size_t at = state.find(marker);
    ASSERT_NE(at, std::string::npos) << state;
    const std::string token = state.substr(at + marker.size(), state.find('"', at + marker.size()) - at - marker.size());
    // An empty string is found in every text, so without this check the searches below would prove
    // nothing.
    ASSERT_FALSE(token.empty());
    EXPECT_NE(Platform::Storage::ReadAllText(SessionFile()).find(token), std::string::npos);

    SocialNetwork::GraphResult me = Graph("/me?fields=id,first_name,last_name,gender,locale,age_range");
    ASSERT_FALSE(me.error.has_value()) << *me.error;
    EXPECT_NE(me.rawText.find("\"first_name\": \"Alice\""), std::string::npos) << me.rawText;
    EXPECT_NE(me.rawText.find("\"age_range\""), std::string::npos);

    SocialNetwork::GraphResult scores = Graph("/me/scores");
    ASSERT_FALSE(scores.error.has_value()) << *scores.error;
    // Positions in the raw text stand for the order of the entries: 1002 must come before 1003.
    EXPECT_LT(scores.rawText.find("\"1002\""), scores.rawText.find("\"1003\"")) << "best first";

    // With redirect=false the answer is text that holds the picture's address, and the picture is
    // then fetched in a second call.
    SocialNetwork::GraphResult address = Graph("/1002/picture?g&width=128&height=128&redirect=false");
    ASSERT_FALSE(address.error.has_value()) << *address.error;
    const std::string url = server->Url() + "/pictures/1002.png";
    EXPECT_NE(address.rawText.find(url), std::string::npos) << address.rawText;
    SocialNetwork::DownloadResult picture = Download(url);
    ASSERT_FALSE(picture.error.has_value()) << *picture.error;
    std::shared_ptr<Platform::Picture> decoded = Platform::Picture::FromBytes(picture.bytes);
    EXPECT_EQ(decoded->width(), 128);
    EXPECT_EQ(decoded->height(), 128);

    // Checked last, so the lines logged by the log-in, the graph calls and the download are all
    // covered.
    EXPECT_FALSE(LoggedContains(token));
}

// Both ways out of the sheet must give the same result: a cancelled answer, no session and the
// game uncovered again.
TEST_F(HttpSocialNetworkTest, CancelAndTheBackKeyEndTheLogInCancelled) {
    StartServer();
    Start();
    for (bool backKey : {false, true}) {
        // The list lives through both passes, so the first pass's entries are dropped before the
        // second is compared.
        hides.clear();
        BeginLogin({"public_profile"});
        ASSERT_TRUE(FramesUntil([this] { return SheetShown(); }));
        if (backKey) {
            runtime->input().Queue(Platform::Key::Escape);
            Frames(1);
        } else {
            ASSERT_TRUE(Press(SocialLoginSheet::CANCEL_BUTTON));
        }
        // Asserted without waiting for the server: the cancelled answer is there by the time the
        // press or key has been handled.
        ASSERT_TRUE(login.has_value()) << (backKey ? "back key" : "cancel");
        EXPECT_TRUE(login->cancelled);
        EXPECT_FALSE(network->IsLoggedIn());
        EXPECT_EQ(hides, (std::vector<bool>{true, false}));
        Frames(1);
        EXPECT_FALSE(SheetShown());
    }
    EXPECT_FALSE(std::filesystem::exists(SessionFile()));
    EXPECT_EQ(server->State().find("\"token\""), std::string::npos) << "no token was issued";
}

TEST_F(HttpSocialNetworkTest, AStoredSessionLogsInAtStartAndLogOutRemovesIt) {
    StartServer();
    Start();
    LogIn();
    ASSERT_TRUE(network->IsLoggedIn());

    // The next launch.
    network.reset();
    // The folder is the same, so the new client finds the session the first one stored.
    Start();
    EXPECT_TRUE(network->IsLoggedIn()) << "logged in from the moment the network starts";
    EXPECT_EQ(network->UserId(), "1001");
    EXPECT_EQ(network->GrantedPermissions(), (std::vector<std::string>{"email", "public_profile"}));
    SocialNetwork::GraphResult me = Graph("/me?fields=id");
    EXPECT_FALSE(me.error.has_value()) << "the stored token still works";

    network->LogOut();
    EXPECT_FALSE(network->IsLoggedIn());
    EXPECT_FALSE(std::filesystem::exists(SessionFile()));
    // The request is made after the log-out in the same client, so the token has to be gone from
    // memory as well as from the disk.
    SocialNetwork::GraphResult after = Graph("/me?fields=id");
    EXPECT_EQ(after.error, "not logged in");

    // Starts once more to show that the log-out lasts beyond the running client.
    network.reset();
    Start();
    EXPECT_FALSE(network->IsLoggedIn());
}

TEST_F(HttpSocialNetworkTest, ADamagedSessionFileIsKeptAsideAndNotShown) {
    StartServer();
    // One text that is not complete JSON, one whose expiry has the wrong type, and one that is an
    // array instead of an object. Each holds the same token text, so the log can be searched for
    // it.
    const std::vector<std::string> damaged{
        "{\"user_id\":\"1001\",\"access_token\":\"s3cr3t-t0ken\"",      // cut short
        "{\"user_id\":\"1001\",\"access_token\":\"s3cr3t-t0ken\",\"expires_at\":\"x\"}",
        "[\"s3cr3t-t0ken\"]",
    };
    for (const std::string& text : damaged) {
        logged.clear();
        // The file is read when a client starts, so it has to be in place before Start.
        Platform::Storage::WriteAllText(SessionFile(), text);
        network.reset();
        Start();
        EXPECT_FALSE(network->IsLoggedIn()) << text;
        ASSERT_TRUE(network->keptAside().has_value()) << text;
        EXPECT_EQ(Platform::Storage::ReadAllText(*network->keptAside()), text) << "kept as it was";
        EXPECT_FALSE(std::filesystem::exists(SessionFile()));
        EXPECT_TRUE(LoggedContains("session file")) << text;
        // Only the first part of the token is searched for, so a message that quoted the file and
        // cut it short would be caught too.
        EXPECT_FALSE(LoggedContains("s3cr3t")) << "the damaged file's text is never logged";
    }
    // A log-in afterwards starts a new session.
    LogIn();
    EXPECT_TRUE(network->IsLoggedIn());
}

// The file is well formed and its expiry lies far in the past, so the session is passed over
// without the file being put aside as damaged.
TEST_F(HttpSocialNetworkTest, AnEndedSessionIsNotUsed) {
    StartServer();
    Platform::Storage::WriteAllText(
        SessionFile(), R"({"user_id":"1001","access_token":"old","granted":[],"expires_at":1000})");
    Start();
    EXPECT_FALSE(network->IsLoggedIn());
    EXPECT_FALSE(network->keptAside().has_value()) << "an ended session is not damage";
}

TEST_F(HttpSocialNetworkTest, ScoresArePostedOnlyWithThePublishPermission) {
    StartServer();
    Start();
    LogIn();
    // The first log-in asked only to read, so the post is refused with a message that names the
    // permission it needs.
    SocialNetwork::GraphResult refused = Graph("/me/scores", SocialNetwork::Method::Post, {{"score", "2100"}});
    EXPECT_EQ(refused.error, "Posting scores needs the publish_actions permission");

    // The game asks for the permission as one text, as the permission request joins them.
    LogIn({"publish_actions"}, true);
    ASSERT_FALSE(login->error.has_value()) << *login->error;
    // Only the publish permission was asked for this time, yet the two granted earlier are still
    // there: grants add up over log-ins.
    EXPECT_EQ(login->grantedPermissions,
              (std::vector<std::string>{"email", "public_profile", "publish_actions"}));
    SocialNetwork::GraphResult posted = Graph("/me/scores", SocialNetwork::Method::Post, {{"score", "2100"}});
    EXPECT_FALSE(posted.error.has_value()) << posted.error.value_or("");
    // Looks at the server's state as well, since an answer without an error does not show that the
    // score arrived.
    EXPECT_NE(server->State().find("\"score\": 2100"), std::string::npos) << server->State();
}

TEST_F(HttpSocialNetworkTest, ADeclinedPermissionIsNotGranted) {
    StartServer(R"({"account":"1001","users":[{"id":"1001","first_name":"Alice","color":"#3b7dd8"}],
                    "decline":["publish_actions"]})");
    Start();
    // One entry carries two names joined by a comma, and they are judged separately: one is
    // granted and the other declined, without an error for the log-in.
    LogIn({"public_profile,publish_actions"}, true);
    ASSERT_FALSE(login->error.has_value()) << *login->error;
    EXPECT_EQ(login->grantedPermissions, std::vector<std::string>{"public_profile"});
    EXPECT_TRUE(network->IsLoggedIn()) << "the read part of the log-in holds";
}

TEST_F(HttpSocialNetworkTest, ServerDownOrGarbageComesBackAsFailures) {
    StartServer();
    Start();
    // Logs in while the server still answers normally, so that the failures below meet an existing
    // session.
    LogIn();
    ASSERT_TRUE(network->IsLoggedIn());

    server->SetMode("down");
    SocialNetwork::GraphResult down = Graph("/me?fields=id");
    EXPECT_EQ(down.error, "Service unavailable");
    // A failed download hands over no bytes, so nothing of an error answer can be taken for a
    // picture.
    EXPECT_FALSE(Download(server->Url() + "/pictures/1002.png").bytes.size() > 0);
    BeginLogin({"public_profile"});
    ASSERT_TRUE(FramesUntil([this] { return login.has_value(); }));
    EXPECT_EQ(login->error, "Service unavailable");
    EXPECT_FALSE(SheetShown()) << "no sheet without an account to show";
    EXPECT_TRUE(network->IsLoggedIn()) << "a failed log-in keeps the session it had";

    server->SetMode("garbage");
    SocialNetwork::GraphResult garbage = Graph("/me?fields=id");
    EXPECT_FALSE(garbage.error.has_value()) << "a 200 answer is passed on as it came";
    EXPECT_EQ(garbage.rawText.find('{'), std::string::npos);
    SocialNetwork::DownloadResult picture = Download(server->Url() + "/pictures/1002.png");
    // The client passes the bytes on without judging them, so it is the decoding that fails and
    // the caller has to be ready for the exception.
    EXPECT_THROW(Platform::Picture::FromBytes(picture.bytes), std::exception);
    BeginLogin({"public_profile"});
    ASSERT_TRUE(FramesUntil([this] { return login.has_value(); }));
    EXPECT_EQ(login->error, "the network's account answer is not readable");

    server->SetMode("ok");
    // The same session works again without a new log-in, so neither kind of failure cost the
    // client its token.
    EXPECT_FALSE(Graph("/me?fields=id").error.has_value());
}

TEST_F(HttpSocialNetworkTest, AnUnreachableNetworkFailsEveryLogIn) {
    StartServer();  // only for the port numbering; the client is pointed elsewhere
    // The address is given explicitly and is not the test server's, so the log-in fails at the
    // connection.
    Start(Options("http://127.0.0.1:1"));
    BeginLogin({"public_profile"});
    ASSERT_TRUE(FramesUntil([this] { return login.has_value(); }));
    ASSERT_TRUE(login->error.has_value());
    EXPECT_FALSE(login->error->empty());
    EXPECT_FALSE(network->IsLoggedIn());
    // The sheet appears only after the account is known, so a failure before that must not report
    // the game as covered.
    EXPECT_TRUE(hides.empty()) << "nothing covered the game";

    network.reset();
    Start(Options("ftp://127.0.0.1:1"));
    BeginLogin({"public_profile"});
    // One frame is enough, because an address of the wrong kind is refused without waiting for a
    // network.
    Frames(1);
    ASSERT_TRUE(login.has_value());
    EXPECT_NE(login->error.value_or("").find("not http://"), std::string::npos);
}

TEST_F(HttpSocialNetworkTest, NoAccountOnTheDeviceFailsTheLogIn) {
    // The user is listed but no "account" is named, so there is nobody for the sheet to offer.
    StartServer(R"({"users":[{"id":"1001","first_name":"Alice","color":"#3b7dd8"}]})");
    Start();
    BeginLogin({"public_profile"});
    ASSERT_TRUE(FramesUntil([this] { return login.has_value(); }));
    EXPECT_EQ(login->error, "No account signed in on this device");
    EXPECT_FALSE(SheetShown());
}

TEST_F(HttpSocialNetworkTest, AnAnswerPastItsBoundIsAnError) {
    // A profile whose locale alone is past the bound of a graph answer.
    const std::string longLocale(HttpSocialNetwork::kMaxGraphBytes + 10, 'a');
    // The locale alone is 10 characters over the bound, before the JSON around it is counted.
    StartServer(R"({"account":"1001","users":[{"id":"1001","first_name":"Alice","locale":")" +
                longLocale + R"(","color":"#3b7dd8"}]})");
    Start();
    // The log-in does not trip over the long profile; only the request below asks for the locale.
    LogIn();
    ASSERT_TRUE(network->IsLoggedIn());
    SocialNetwork::GraphResult me = Graph("/me?fields=locale");
    ASSERT_TRUE(me.error.has_value());
    // Nothing of the oversized answer is handed on, so a caller cannot mistake a cut text for a
    // whole one.
    EXPECT_TRUE(me.rawText.empty());
}

}  // namespace http_social_network_test
