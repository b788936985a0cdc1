/*
 * Checks what happens when an uncaught exception leaves a component's Update: ErrorReporter queues
 * one ERROR event, passes the full text to the OnError handlers, unsubscribes, and requests a quit
 * ten seconds of real time later. Plain log lines, error lines included, must trigger none of
 * this. The failure is provoked by a component whose Update throws on demand, and World's Frames
 * drives the time.
 */
#include "reporting/ErrorReporter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "reporting/BI.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;
using Zelkor::Reporting::ErrorReporter;

namespace {

// Fails in its per-frame step while `failing` is set.
class Faulty : public Platform::Component {
public:
    std::string message = "boom";
    bool failing = false;
    void Update() override {
        if (failing) throw std::runtime_error(message);
    }
};

class Reporter : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        BI::SetNetworkReachability([] { return false; });
        ErrorReporter::OnError.Add([this](const std::string& text) { handled.push_back(text); });
    }

    // Members are built in this order and before SetUp runs: the world comes first because the
    // objects below are created in its runtime.
    World world;
    ErrorReporter& reporter =
        Platform::GameObject::Create("Reporter")->AddComponent<ErrorReporter>();
    Faulty& faulty = Platform::GameObject::Create("Hero")->AddComponent<Faulty>();
    std::vector<std::string> handled;
};

}  // namespace

TEST_F(Reporter, IsSetUpOnceAndKeptAcrossSceneLoads) {
    EXPECT_EQ(ErrorReporter::instance, &reporter);
    EXPECT_TRUE(reporter.isSubscribed());
    EXPECT_EQ(reporter.gameObject().scene(), &world.runtime.persistentScene());
    ErrorReporter& second = Platform::GameObject::Create("Second")->AddComponent<ErrorReporter>();
    EXPECT_EQ(ErrorReporter::instance, &reporter);
    EXPECT_FALSE(second.isSubscribed());
}

TEST_F(Reporter, OrdinaryLogLinesCauseNothing) {
    Platform::Log::Info("hello");
    Platform::Log::Warning("careful");
    Platform::Log::Error("an ordinary error line");
    // 11 seconds, past the ten-second delay, so a countdown started by mistake would show as a
    // quit.
    world.Frames(11 * 60);
    EXPECT_TRUE(BI::eventsQueue.empty());
    EXPECT_TRUE(handled.empty());
    EXPECT_FALSE(world.runtime.quitRequested());
    EXPECT_TRUE(reporter.isSubscribed());
}

TEST_F(Reporter, TheFirstUncaughtFailureIsReportedHandedOnAndQuitsTenSecondsLater) {
    faulty.failing = true;
    world.Frames(1);
    const double failedAt = Platform::Time::realtimeSinceStartup();
    faulty.message = "second failure";
    world.Frames(60);  // fails every frame; only the first counts

    ASSERT_EQ(QueuedNames(), (std::vector<std::string>{"ERROR"}));
    EXPECT_EQ(TextOf(BI::eventsQueue.front(), "error"), "Exception boom Hero/Faulty.Update");
    EXPECT_EQ(handled, (std::vector<std::string>{"ERROR: boom\nHero/Faulty.Update"}));
    EXPECT_FALSE(reporter.isSubscribed());

    // Real time, whatever the time scale.
    Platform::Time::SetTimeScale(0);
    // The limit of 60 seconds ends the loop if no quit comes, so the test fails instead of
    // hanging.
    while (!world.runtime.quitRequested() && Platform::Time::realtimeSinceStartup() < 60) {
        world.Frames(1);
    }
    EXPECT_TRUE(world.runtime.quitRequested());
    const double quitAfter = Platform::Time::realtimeSinceStartup() - failedAt;
    // The small margin below allows for rounding in the summed frame times; the two frames above,
    // for a quit that can only come on a frame.
    EXPECT_GE(quitAfter, ErrorReporter::QUIT_DELAY - 1e-9);
    EXPECT_LT(quitAfter, ErrorReporter::QUIT_DELAY + 2 * kFrame);
}

TEST_F(Reporter, TheEventKeepsTheFirst254CharactersTheHandlersGetEverything) {
    faulty.message = std::string(2000, 'm');
    faulty.failing = true;
    world.Frames(1);
    ASSERT_EQ(BI::eventsQueue.size(), 1u);
    // The prefix takes 10 of the 254 characters, so 244 of the message are left and the place of
    // the failure is cut off.
    EXPECT_EQ(TextOf(BI::eventsQueue.front(), "error"),
              ("Exception " + faulty.message).substr(0, 254));
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0], "ERROR: " + faulty.message + "\nHero/Faulty.Update");
}

TEST_F(Reporter, AFailingHandlerDoesNotStopTheOthersOrTheQuit) {
    // Clear also removes the recording handler from SetUp, so here the queue and the quit are what
    // is checked.
    ErrorReporter::OnError.Clear();
    ErrorReporter::OnError.Add([](const std::string&) { throw std::runtime_error("handler"); });
    faulty.failing = true;
    world.Frames(1);
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"ERROR"}));
    world.Frames(11 * 60);
    EXPECT_TRUE(world.runtime.quitRequested());
}
