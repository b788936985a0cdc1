// The come-back notifications of a launch reach notifications.json, and
// --deliver-due-notifications shows the due ones on the desktop and removes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "support/ProgramRun.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDir.h"
#include "support/dbus/FakeNotificationService.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;

namespace {

// 2027-01-01 10:00:00 UTC, inside the allowed hours.
constexpr long long kLaunch = 1'798'797'600;

// Parses the file afresh on each call, so a call after a delivery sees what that run left behind.
// A missing file gives an empty stream, on which the parse throws and the test fails.
nlohmann::json Schedule(const std::filesystem::path& data) {
    std::ifstream file(data / "notifications.json");
    return nlohmann::json::parse(file);
}

// Sets an environment variable (or removes it) for the life of the object.
class ScopedEnv {
public:
    // Copies the old value before changing the variable, because a later setenv or unsetenv may
    // invalidate the pointer getenv returned. An empty `value` removes the variable, which is not
    // the same as setting it to an empty text.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~ScopedEnv() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> previous_;
};

// Starts a separate process on the same data folder. The time comes in through --now, so a test
// moves the clock forward without waiting.
ProgramResult Deliver(const std::string& data, long long now) {
    return RunProgram(MIRKZAL_EXE, {"--deliver-due-notifications", "--data-dir", data, "--now",
                                    std::to_string(now)});
}

}  // namespace

TEST(Notifications, ALaunchSchedulesTheComeBackRemindersAndTheTimerDeliversThemWhenDue) {
    // Declared before `bus`, so it is destroyed after it: the old bus address is back in place
    // before the fake service goes.
    TestSupport::FakeNotificationService desktop;
    if (!desktop.Available()) GTEST_SKIP() << "no dbus-daemon";
    // Fixes the local hour of kLaunch at 10:00; in another zone the same instant would be another
    // hour of the day.
    TestSupport::ScopedTimeZone zone("UTC");
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", desktop.Address());
    TestSupport::TempDir dir;
    const std::string data = (dir / "data").string();

    ProgramResult launch = RunProgram(MIRKZAL_EXE, {"--headless", "--frames", "30", "--data-dir",
                                                    data, "--now", std::to_string(kLaunch)});
    ASSERT_EQ(launch.exitCode, 0) << launch.err;
    // A copy taken before any delivery. Deliveries remove entries from the file, and the texts
    // shown on the desktop are compared with this copy further down.
    const nlohmann::json scheduled = Schedule(data)["notifications"];
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(scheduled.size(), 2u) << scheduled;
    EXPECT_EQ(scheduled[0]["id"], 2);
    EXPECT_EQ(scheduled[0]["due"], kLaunch + 60);
    EXPECT_EQ(scheduled[1]["id"], 3);
    EXPECT_EQ(scheduled[1]["due"], kLaunch + 90);
    // The title may be any of these three, so the test does not depend on which one the launch
    // picked.
    const std::set<std::string> titles = {"The sun is rising", "Mirk-Zal misses you",
                                          "Gems are waiting"};
    for (const auto& entry : scheduled) {
        EXPECT_TRUE(titles.contains(entry["title"].get<std::string>())) << entry;
        EXPECT_FALSE(entry["text"].get<std::string>().empty());
    }
    EXPECT_TRUE(desktop.Received().empty());  // none was due while the game ran

    // The timer's run between the two: only the first is due.
    ProgramResult first = Deliver(data, kLaunch + 75);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // At kLaunch + 75 the reminder due at + 60 is shown and the one due at + 90 is still pending,
    // so the counts add up to the two scheduled.
    EXPECT_EQ(nlohmann::json::parse(first.out),
              nlohmann::json({{"shown", 1}, {"not_shown", 0}, {"pending", 1}}));
    ASSERT_EQ(desktop.Received().size(), 1u);
    EXPECT_EQ(desktop.Received()[0].title, scheduled[0]["title"]);
    EXPECT_EQ(desktop.Received()[0].text, scheduled[0]["text"]);
    const nlohmann::json left = Schedule(data)["notifications"];
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["id"], 3);

    ProgramResult second = Deliver(data, kLaunch + 100);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // The fake service keeps what both runs sent: 2 means the second run added the remaining
    // reminder and did not repeat the first.
    EXPECT_EQ(desktop.Received().size(), 2u);
    EXPECT_TRUE(Schedule(data)["notifications"].empty());
}

TEST(Notifications, WithoutASessionBusTheDueRemindersStayAndTheReasonIsGivenOnce) {
    TestSupport::ScopedTimeZone zone("UTC");
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    // Both variables have to go: without an address, D-Bus clients may still find the session bus
    // through the socket in the runtime folder.
    ScopedEnv runtimeDir("XDG_RUNTIME_DIR", std::nullopt);
    TestSupport::TempDir dir;
    const std::string data = (dir / "data").string();
    ProgramResult launch = RunProgram(MIRKZAL_EXE, {"--headless", "--frames", "10", "--data-dir",
                                                    data, "--now", std::to_string(kLaunch)});
    ASSERT_EQ(launch.exitCode, 0) << launch.err;

    // 1000 s lies past both due times (60 and 90), so neither reminder counts as pending and both
    // end up in not_shown.
    ProgramResult deliver = Deliver(data, kLaunch + 1000);
    ASSERT_EQ(deliver.exitCode, 0) << deliver.err;
    EXPECT_EQ(nlohmann::json::parse(deliver.out),
              nlohmann::json({{"shown", 0}, {"not_shown", 2}, {"pending", 0}}));
    EXPECT_EQ(Schedule(data)["notifications"].size(), 2u);
    const std::string reason = "there is no session bus";
    const std::size_t at = deliver.err.find(reason);
    ASSERT_NE(at, std::string::npos) << deliver.err;
    // Searches again from one character past the first hit. With two reminders undelivered, a
    // message for each of them would be found here.
    EXPECT_EQ(deliver.err.find(reason, at + 1), std::string::npos) << deliver.err;
}

TEST(Notifications, TheDeliveryCommandStartsNoGame) {
    TestSupport::TempDir dir;
    const std::string data = (dir / "data").string();
    // No launch comes before this, so the command has to cope with a folder that holds no schedule
    // and still report zero counts.
    ProgramResult deliver = Deliver(data, kLaunch);
    ASSERT_EQ(deliver.exitCode, 0) << deliver.err;
    EXPECT_EQ(nlohmann::json::parse(deliver.out),
              nlohmann::json({{"shown", 0}, {"not_shown", 0}, {"pending", 0}}));
    // dat.a is the player's save; its absence shows that the command wrote no game state.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "dat.a"));
}
