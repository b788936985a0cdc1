/*
 * Runs the event pipeline against a local HTTP server and checks what reaches the collector, what
 * stays queued and how the waits between tries grow. A typical test connects the settings to a
 * server address, builds a World, adds the pipeline (which queues "started"), queues further
 * events and runs frames until the shared BI state shows an empty queue and no outstanding answer.
 * The list of posts kept by the collector is then read back and compared with what was queued.
 * Queue, backoff, attempt count and wait flag belong to BI as a whole, so these tests depend on
 * the fixture's fresh launch.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "support/LocalHttpServer.h"
#include "utils/CryptoUtils.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;

namespace {

// One post the collector received.
struct Post {
    std::string event;  // the "event" key of its data
    // Stays null, with an empty event name, when the collector's entry holds no data text.
    nlohmann::json data;
    bool valid = false;  // a well-formed envelope with the right signature
    int status = 0;
    std::string contentType;
};

// Adds a player state, a network that counts as reachable and a local server to the fresh launch.
// GoogleTest builds a new fixture object per test, so the server object is new each time as well.
class Sending : public Fixture {
protected:
    // The base step must come first: it clears the player state, so a state made before it would
    // be lost.
    void SetUp() override {
        Fixture::SetUp();
        MakeState("udid-1", "user-1");
        // Fixes the answer so that results don't depend on the network of the machine running the
        // tests.
        BI::SetNetworkReachability([] { return true; });
    }

    // The collector's address for this test's bucket; `query` adds to it ("&fail=2").
    std::string Collector(const std::string& query = "", std::string_view key = kTestKey) const {
        // The key travels in the query so the collector knows what to check signatures against.
        // Passing one that differs from the game's makes it refuse the posts.
        return server.Url("/collect?key=" + std::string(key) + "&bucket=" + Bucket() + query);
    }
    static std::string Bucket() {
        // The test's name serves as its bucket. GoogleTest returns null here when no test is
        // running, so call this from within a test.
        return testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // What the collector received in this test's bucket, oldest first.
    std::vector<Post> Received() {
        // A client separate from the runtime's: polling it advances neither game frames nor the
        // pipeline's own posts.
        Platform::HttpClient web;
        std::optional<Platform::HttpResponse> answer;
        web.Get(server.Url("/collect/received?bucket=" + Bucket()),
                [&](const Platform::HttpResponse& response) { answer = response; });
        // Gives up after 20,000 polls of at least 500 microseconds, about ten seconds.
        for (int i = 0; i < 20'000 && !answer; ++i) {
            web.Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Throwing makes a missing list fail the test. An empty vector would instead satisfy tests
        // that expect no posts.
        if (!answer || answer->statusCode != 200) throw std::runtime_error("no list of posts");
        std::vector<Post> posts;
        for (const auto& entry : nlohmann::json::parse(answer->body)) {
            Post post;
            post.valid = entry.at("valid").get<bool>();
            post.status = entry.at("status").get<int>();
            if (entry.at("content_type").is_string()) post.contentType = entry.at("content_type");
            if (entry.at("data").is_string()) {
                // The data is JSON text inside a JSON string, so it takes a second parse.
                post.data = nlohmann::json::parse(entry.at("data").get<std::string>());
                post.event = post.data.value("event", "");
            }
            posts.push_back(std::move(post));
        }
        return posts;
    }

    static std::vector<std::string> EventsOf(const std::vector<Post>& posts) {
        std::vector<std::string> events;
        for (const Post& post : posts) events.push_back(post.event);
        return events;
    }

    TestSupport::LocalHttpServer server;
};

}  // namespace

TEST_F(Sending, EachEventIsSignedPostedAndLeavesTheQueueWhenAcknowledged) {
    Connect(Collector());
    World world;
    world.AddPipeline();
    BI::Event("first");
    Zelkor::Reporting::EventRecord data = BI::GetDataObject();
    // The two escaped bytes are the UTF-8 form of one letter outside ASCII. A hex escape runs on
    // over following hex digits; the "r" ends this one.
    data->Set("name", "J\xC3\xBCrgen");
    BI::Event("second", data);

    // Checks both conditions: a record stays queued while its post is in flight, and a post can
    // outlive its record when the queue bound drops it.
    ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
    const std::vector<Post> posts = Received();
    // Must be an ASSERT: it also proves there are three posts before posts[2] is read below.
    ASSERT_EQ(EventsOf(posts), (std::vector<std::string>{"started", "first", "second"}));
    for (const Post& post : posts) {
        SCOPED_TRACE(post.event);
        EXPECT_TRUE(post.valid);
        EXPECT_EQ(post.status, 200);
        EXPECT_EQ(post.contentType, "application/json");
        EXPECT_EQ(post.data.at("UDID"), "udid-1");
        EXPECT_EQ(post.data.at("UID"), "user-1");
        EXPECT_EQ(post.data.at("version"), "1.1.06");
        EXPECT_EQ(post.data.at("app"), "com.zelkor.mirkzal");
        EXPECT_EQ(post.data.at("sessionID"), *BI::sessionId);
    }
    EXPECT_EQ(posts[2].data.at("name"), "J\xC3\xBCrgen");
    EXPECT_EQ(BI::backoff, BI::INITIAL_BACKOFF);
    EXPECT_EQ(BI::attempts, 0);
}

TEST_F(Sending, SentRecordsGoBackToThePool) {
    Connect(Collector());
    World world;
    world.AddPipeline();
    for (int round = 0; round < 5; ++round) {
        // The first round queues five events on top of "started", hence six at once. Waiting for
        // an empty queue after each round lets the next one reuse those records.
        for (int i = 0; i < 5; ++i) BI::Event("e");
        ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
    }
    // 26 events, never more than 6 queued at once: the first 10 records serve them all.
    EXPECT_EQ(BI::dataPool().Count(), 10);
}

TEST_F(Sending, NothingIsPostedUntilAPlayerStateIsCurrent) {
    // Undoes the state made in SetUp, so the pipeline starts without a player.
    Zelkor::GameState::instance.reset();
    Connect(Collector());
    World world;
    world.AddPipeline();
    world.Frames(120);
    EXPECT_FALSE(BI::waitForCallback);
    // The waiting record is "started"; holding it back costs no attempt and drops nothing.
    EXPECT_EQ(BI::eventsQueue.size(), 1u);
    // A device id is enough to start sending; the user id may be absent.
    MakeState("late", std::nullopt);
    ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
    const std::vector<Post> posts = Received();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].data.at("UDID"), "late");
}

// Failures are counted per head event: after MAX_ATTEMPTS it is dropped and the next one
// is tried. The backoff is squared after each failure (4, 16, 256) and capped.
TEST_F(Sending, FailedPostsAreRetriedUpToTheLimitWithAGrowingCappedBackoff) {
    Connect(Collector("&fail=all"));
    World world;
    world.AddPipeline();
    BI::Event("second");

    std::vector<std::int32_t> backoffAfterAnswers;
    std::vector<long long> postFrames;
    bool wasWaiting = false;
    // Doubles as the stop condition and a probe run between frames. A rise of the wait flag marks
    // a post going out, a fall marks its answer, at which point the new backoff is recorded.
    auto watch = [&] {
        if (BI::waitForCallback && !wasWaiting) postFrames.push_back(Platform::Time::frameCount());
        if (!BI::waitForCallback && wasWaiting) backoffAfterAnswers.push_back(BI::backoff);
        wasWaiting = BI::waitForCallback;
        return BI::eventsQueue.empty() && !BI::waitForCallback;
    };
    ASSERT_TRUE(world.RunUntil(watch));

    const std::vector<Post> posts = Received();
    // Two events with three tries each: the attempt count starts again with a new head event.
    EXPECT_EQ(EventsOf(posts), (std::vector<std::string>{"started", "started", "started", "second",
                                                         "second", "second"}));
    for (const Post& post : posts) EXPECT_TRUE(post.valid);
    // Starting from 4, the failures give 16, then 256, then 65536, which is cut to the cap.
    // Dropping "started" after its third failure does not reset the backoff, so "second" begins at
    // the cap.
    EXPECT_EQ(backoffAfterAnswers,
              (std::vector<std::int32_t>{16, 256, BI::MAX_BACKOFF, BI::MAX_BACKOFF, BI::MAX_BACKOFF,
                                         BI::MAX_BACKOFF}));
    // A post goes out when the wait of the backoff before it has run out: the frames in
    // between grow with it (the answer's frames come on top, so only lower bounds hold).
    ASSERT_EQ(postFrames.size(), 6u);
    // The wait after a failure uses the backoff from before squaring: 4 frames follow the first
    // post although the backoff already reads 16. Six posts leave five gaps.
    const std::vector<long long> waits = {4, 16, 256, BI::MAX_BACKOFF, BI::MAX_BACKOFF};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_GT(postFrames[i + 1] - postFrames[i], waits[i]) << "after post " << i;
    }
    EXPECT_EQ(BI::attempts, 0);
}

TEST_F(Sending, ASuccessAfterFailuresResetsTheCountAndTheBackoff) {
    Connect(Collector("&fail=2"));
    World world;
    world.AddPipeline();
    BI::Event("second");
    ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
    const std::vector<Post> posts = Received();
    EXPECT_EQ(EventsOf(posts),
              (std::vector<std::string>{"started", "started", "started", "second"}));
    // The first two posts get status 500 and the third succeeds, just within the limit of three
    // tries, so "started" is delivered and not dropped.
    EXPECT_EQ(posts[1].status, 500);
    EXPECT_EQ(posts[2].status, 200);
    EXPECT_EQ(BI::backoff, BI::INITIAL_BACKOFF);
    EXPECT_EQ(BI::attempts, 0);
}

TEST_F(Sending, ASignatureTheCollectorRefusesCountsAsAFailure) {
    Connect(Collector("", "the-collector-has-another-key!"));  // the game signs with kTestKey
    World world;
    world.AddPipeline();
    ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
    const std::vector<Post> posts = Received();
    // Three refusals use up the tries of "started". The loop then ends because the queue is empty,
    // not because anything was accepted.
    ASSERT_EQ(posts.size(), 3u);
    for (const Post& post : posts) {
        EXPECT_FALSE(post.valid);
        EXPECT_EQ(post.status, 403);
    }
}

TEST_F(Sending, AnEndpointThatRefusesConnectionsCountsAsAFailure) {
    // A loopback port that is bound but does not listen: connecting is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at zero, so the system picks a free one. The descriptor stays open until
    // the end of the test so that no other program can take the port and start listening on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Holds the buffer size going in and the address size coming out, which is why it is a
    // variable.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    // The port read back is in network byte order and needs converting before it goes into the
    // address.
    Connect("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/collect");

    World world;
    world.AddPipeline();
    BI::Event("second");
    // Stops at the moment "started" has used up its tries and "second" has become the head.
    ASSERT_TRUE(world.RunUntil([] { return QueuedNames() == std::vector<std::string>{"second"}; }));
    // Three failures took the backoff from 4 through 16 and 256 to the cap, while the count is
    // back at zero for the new head.
    EXPECT_EQ(BI::backoff, BI::MAX_BACKOFF);
    EXPECT_EQ(BI::attempts, 0);
    ::close(fd);
}

// With the network unreachable the step checks again after 4, then 16, then 256 frames,
// then at the cap, and posts nothing.
TEST_F(Sending, WithoutNetworkTheChecksSpreadOutAndNothingIsPosted) {
    Connect(Collector());
    std::vector<long long> checks;
    // Records the frame of each check; the pipeline asks this function before it would post.
    BI::SetNetworkReachability([&] {
        checks.push_back(Platform::Time::frameCount());
        return false;
    });
    World world;
    world.AddPipeline();
    // One frame for the first check, then each wait plus the frame of the check that ends it: 4+1,
    // 16+1, 256+1 and twice 3600+1. The sixth check falls on the last frame, so a larger cap needs
    // a longer run.
    world.Frames(1 + 5 + 17 + 257 + 3601 + 3601);

    ASSERT_EQ(checks.size(), 6u);
    std::vector<long long> gaps;
    // Subtracts one to count the idle frames between two checks: checks on frames 1 and 6 give a
    // gap of 4.
    for (std::size_t i = 1; i < checks.size(); ++i) gaps.push_back(checks[i] - checks[i - 1] - 1);
    EXPECT_EQ(gaps, (std::vector<long long>{4, 16, 256, BI::MAX_BACKOFF, BI::MAX_BACKOFF}));
    EXPECT_EQ(BI::backoff, BI::MAX_BACKOFF);
    EXPECT_FALSE(BI::waitForCallback);
    // Six failed checks, twice the limit for posts, leave "started" queued: a check without
    // network does not count as an attempt.
    EXPECT_EQ(BI::eventsQueue.size(), 1u);
    EXPECT_TRUE(Received().empty());
}

TEST_F(Sending, WhileInTheBackgroundNothingIsSent) {
    Connect(Collector());
    World world;
    world.AddPipeline();
    world.runtime.SetApplicationPaused(true);
    world.Frames(600);
    // Pausing neither sends "started" nor queues an event of its own.
    EXPECT_EQ(BI::eventsQueue.size(), 1u);
    EXPECT_FALSE(BI::waitForCallback);
    world.runtime.SetApplicationPaused(false);
    ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
    EXPECT_EQ(Received().size(), 1u);
}

// The queue bound may drop the event whose post is in flight; its answer must then not
// remove the new head, which was never sent.
TEST_F(Sending, AnAnswerForAnEventTheBoundDroppedRemovesNothing) {
    Connect(server.Url("/slow?ms=400"));  // answers 200 after a while
    World world;
    world.AddPipeline();
    ASSERT_TRUE(world.RunUntil([] { return BI::waitForCallback; }));
    // No frame runs during this loop, so the answer to the post in flight can't be handled until
    // the queue has overflowed.
    for (int i = 0; i < BI::MAX_EVENTS_IN_QUEUE; ++i) BI::Event("e" + std::to_string(i));
    ASSERT_EQ(BI::eventsQueue.size(), 502u);  // "started" was among the 500 dropped
    ASSERT_TRUE(world.RunUntil([] { return !BI::waitForCallback; }));
    EXPECT_EQ(BI::eventsQueue.size(), 502u);
    // The 500 dropped records are "started" and e0 to e498, which leaves e499 as the head. Had the
    // late answer removed a record, e500 would stand here.
    EXPECT_EQ(QueuedNames().front(), "e499");
}

TEST_F(Sending, APostCutShortByTheOwnersDeactivationIsTriedAgain) {
    Connect(server.Url("/slow?ms=300"));
    World world;
    BI& pipeline = world.AddPipeline();
    ASSERT_TRUE(world.RunUntil([] { return BI::waitForCallback; }));
    pipeline.gameObject().SetActive(false);
    // Deactivation takes effect at once, without a frame: the wait flag is cleared and the post
    // leaves the client. The record stays queued, which is what makes the second try possible.
    EXPECT_FALSE(BI::waitForCallback);
    EXPECT_EQ(world.runtime.GetService<Platform::HttpClient>().Pending(), 0u);
    EXPECT_EQ(BI::eventsQueue.size(), 1u);
    pipeline.gameObject().SetActive(true);
    ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
}

// Without an endpoint the step takes the first send opportunity and never gives it back:
// events stay queued in memory and nothing is posted.
TEST_F(Sending, WithoutAnEndpointEventsStayInMemory) {
    World world;
    world.AddPipeline();
    world.Frames(10);
    // The flag is set although no post exists, and it keeps the step from trying again.
    EXPECT_TRUE(BI::waitForCallback);
    BI::Event("later");
    world.Frames(600);
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"started", "later"}));
    EXPECT_EQ(world.runtime.GetService<Platform::HttpClient>().Pending(), 0u);
}

// Both settings are needed, and the scheme must be http or https in either letter case. The test
// doesn't use the fixture, so it resets the global settings itself before each case and after the
// last.
TEST(SendingSettings, AConnectionNeedsAnHttpEndpointAndAKey) {
    struct Case {
        const char* json;
        bool connected;
    };
    const std::vector<Case> cases = {
        {R"({})", false},
        {R"({"events_url":"http://127.0.0.1/c"})", false},
        {R"({"events_key":"k"})", false},
        {R"({"events_url":"ftp://127.0.0.1/c","events_key":"k"})", false},
        {R"({"events_url":"http://127.0.0.1/c","events_key":"k"})", true},
        {R"({"events_url":"HTTPS://collector.example/c","events_key":"k"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Platform::Settings::Current() = Platform::Settings();
        Platform::Settings::Current().LoadText(c.json);
        EXPECT_EQ(BI::IsConnected(), c.connected);
    }
    Platform::Settings::Current() = Platform::Settings();
}

namespace {

// Every log line written while it lives.
class LogRecorder {
public:
    // The callback holds this object's address, so the recorder must stay where it was built. The
    // lines are declared before the token and thus exist before the first message can arrive.
    LogRecorder()
        : token_(Platform::Log::Subscribe([this](const Platform::LogMessage& m) {
              lines.push_back(m.text + " " + m.where);
          })) {}
    // Ends the subscription before the lines are destroyed.
    ~LogRecorder() { Platform::Log::Unsubscribe(token_); }
    std::vector<std::string> lines;

private:
    Platform::EventToken token_;
};

}  // namespace

TEST_F(Sending, AnEndpointWithoutAKeyIsNamedInAWarningAndNothingIsSent) {
    LogRecorder log;
    Platform::Settings::Current().LoadText(R"({"events_url":")" + server.Url("/ok") + R"("})");
    World world;
    world.AddPipeline();
    world.Frames(30);
    // Counts log lines of every kind, so 30 frames must give one warning in total and not one per
    // frame.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("events key"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("MIRKZAL_EVENTS_KEY"), std::string::npos) << log.lines[0];
    EXPECT_EQ(world.runtime.GetService<Platform::HttpClient>().Pending(), 0u);
}

// Failed posts and a cache that can be neither read nor written (a folder stands where
// the file should be) give every warning the pipeline writes; none holds the key.
TEST_F(Sending, TheSigningKeyIsNeverLogged) {
    std::filesystem::create_directory(CachePath());
    // A file inside keeps the folder from being empty, so a plain remove or rename can't put a
    // cache file in its place.
    Platform::Storage::WriteAllText(CachePath() / "inside", "x");
    LogRecorder log;
    Connect(server.Url("/fail"));
    World world;
    world.AddPipeline();
    BI::Error("State", "a failure");
    ASSERT_TRUE(world.RunUntil([] { return BI::eventsQueue.empty() && !BI::waitForCallback; }));
    // Leaves one event in the queue, so there is something to store when the program pauses and
    // quits.
    BI::Event("unsent");
    world.runtime.SetApplicationPaused(true);
    world.runtime.DeliverQuit();
    // The count also shows that the failed posts themselves write no line.
    EXPECT_EQ(log.lines.size(), 3u);  // not read at the start, not written at pause and quit
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find(kTestKey), std::string::npos) << line;
    }
    // The cache path is shared by the whole test program, so the folder must not be left for later
    // tests.
    std::filesystem::remove_all(CachePath());
}
