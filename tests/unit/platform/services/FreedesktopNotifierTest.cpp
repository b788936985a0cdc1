// The desktop's notification service over a real, private session bus.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/FreedesktopNotifier.h"
#include "support/dbus/FakeNotificationService.h"

using Platform::DesktopNotifier;
using Platform::FreedesktopNotifier;
using TestSupport::FakeNotificationService;

namespace {

// Polls until `done` holds or five seconds pass.
template <class F>
bool PollUntil(FreedesktopNotifier& notifier, F done) {
    // The steady clock keeps the limit at five seconds even if the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the deadline and before polling, so one that already holds
    // returns true at once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        notifier.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// An empty optional means that no answer has come yet, which a plain false could not tell from a
// refusal.
struct Outcome {
    std::optional<bool> shown;
    std::string problem;
};

}  // namespace

TEST(FreedesktopNotifier, ShowsThroughTheServiceAndAnswersOnlyFromPoll) {
    FakeNotificationService service;
    // Without the daemon there is no private bus to talk to, so the test is skipped and not
    // failed.
    if (!service.Available()) GTEST_SKIP() << "no dbus-daemon";
    FreedesktopNotifier notifier(service.Address(), "Mirk-Zal");
    // Connecting makes progress through Poll, so the status has to be polled until it settles
    // either way.
    ASSERT_TRUE(PollUntil(notifier, [&] { return notifier.Poll() != DesktopNotifier::Status::Connecting; }));
    ASSERT_EQ(notifier.Poll(), DesktopNotifier::Status::Ready) << notifier.Problem();

    Outcome outcome;
    notifier.Show("Your gift is ready", "Collect your gems!", [&](bool shown, const std::string& p) {
        outcome.shown = shown;
        outcome.problem = p;
    });
    EXPECT_FALSE(outcome.shown.has_value());  // Show returned without waiting
    ASSERT_TRUE(PollUntil(notifier, [&] { return outcome.shown.has_value(); }));
    EXPECT_TRUE(*outcome.shown) << outcome.problem;
    const auto received = service.Received();
    // Exactly one: the repeated polls must not send the notification again.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].app, "Mirk-Zal");
    EXPECT_EQ(received[0].title, "Your gift is ready");
    EXPECT_EQ(received[0].text, "Collect your gems!");
}

TEST(FreedesktopNotifier, ARefusalAndTextsThatAreNotUtf8AreNotShown) {
    FakeNotificationService service(/*refuse=*/true);
    if (!service.Available()) GTEST_SKIP() << "no dbus-daemon";
    FreedesktopNotifier notifier(service.Address());
    ASSERT_TRUE(PollUntil(notifier, [&] { return notifier.Poll() == DesktopNotifier::Status::Ready; }));
    Outcome refused, invalid;
    notifier.Show("t", "x", [&](bool shown, const std::string& p) { refused = {shown, p}; });
    // The bytes 0xff and 0xfe never occur in UTF-8, so this title is invalid whatever follows.
    notifier.Show("\xff\xfe", "x", [&](bool shown, const std::string& p) { invalid = {shown, p}; });
    ASSERT_TRUE(PollUntil(notifier, [&] { return refused.shown.has_value(); }));
    EXPECT_FALSE(*refused.shown);
    EXPECT_NE(refused.problem.find("refused by the test service"), std::string::npos) << refused.problem;
    // Only the service's refusal was waited for; the invalid title, asked for second, must have
    // its answer by then as well.
    ASSERT_TRUE(invalid.shown.has_value());
    EXPECT_FALSE(*invalid.shown);
    EXPECT_NE(invalid.problem.find("UTF-8"), std::string::npos);
}

TEST(FreedesktopNotifier, WithoutABusItIsUnavailableAndSaysWhy) {
    // Nothing listens at this path. The constructor does not report that; the status and Problem
    // do, after polling.
    FreedesktopNotifier missing("unix:path=/nonexistent/mirkzal-test-bus");
    ASSERT_TRUE(PollUntil(missing, [&] { return missing.Poll() != DesktopNotifier::Status::Connecting; }));
    EXPECT_EQ(missing.Poll(), DesktopNotifier::Status::Unavailable);
    EXPECT_NE(missing.Problem().find("cannot connect to the session bus"), std::string::npos)
        << missing.Problem();
    Outcome outcome;
    missing.Show("t", "x", [&](bool shown, const std::string& p) { outcome = {shown, p}; });
    // No poll follows Show here, so an unavailable notifier has to answer from within the call, or
    // the caller would wait for ever.
    ASSERT_TRUE(outcome.shown.has_value());
    EXPECT_FALSE(*outcome.shown);
}
