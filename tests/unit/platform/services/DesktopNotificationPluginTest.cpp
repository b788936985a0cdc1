// The desktop notification plugin: its schedule file, and showing due notifications
// through a desktop notifier that the tests control.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/DesktopNotificationPlugin.h"
#include "support/TempDir.h"

using Platform::DesktopNotificationPlugin;
using Platform::DesktopNotifier;

namespace {

// A notifier whose status the test sets; answers wait for the next Poll, as the real
// one's do.
class ScriptedNotifier : public DesktopNotifier {
public:
    // Shared between the test and the notifier, because the plugin takes ownership of the notifier
    // and the test could not reach it afterwards. All plugins that a test makes use the same
    // State, so titles and polls add up across them.
    struct State {
        Status status = Status::Ready;
        bool refuse = false;
        std::vector<std::string> shown;  // titles asked for
        std::deque<Answer> waiting;
        int polls = 0;
        int connectAfterPolls = 0;  // above 0: Connecting turns Ready at that poll
    };
    explicit ScriptedNotifier(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Counts the call, lets a pending connection come up, then gives out the waiting answers and
    // returns the status. The count goes up first, so connectAfterPolls = 5 means ready at the
    // fifth call.
    Status Poll() override {
        ++state_->polls;
        if (state_->connectAfterPolls > 0 && state_->polls >= state_->connectAfterPolls &&
            state_->status == Status::Connecting) {
            state_->status = Status::Ready;
        }
        while (!state_->waiting.empty()) {
            // The answer is taken out of the queue before it is called, so a callback that calls
            // Show can add to the queue. Such an answer would be given in this same loop.
            Answer answer = std::move(state_->waiting.front());
            state_->waiting.pop_front();
            // The refusal is decided here and not in Show, so it follows the flag as it stands at
            // the time of the poll.
            answer(!state_->refuse, state_->refuse ? "refused" : "");
        }
        return state_->status;
    }
    std::string Problem() const override {
        return state_->status == Status::Unavailable ? "no session bus" : "";
    }
    // Only records and queues. The answer is not called from here, so the plugin cannot rely on an
    // immediate result.
    void Show(const std::string& title, const std::string&, Answer answer) override {
        state_->shown.push_back(title);
        state_->waiting.push_back(std::move(answer));
    }

private:
    std::shared_ptr<State> state_;
};

// Reads the file unchanged in binary mode; a file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class DesktopPluginTest : public ::testing::Test {
protected:
    // Must stay above the file path, which is built from it; members are initialised in the order
    // of declaration.
    TestSupport::TempDir dir;
    std::filesystem::path file = dir / "notifications.json";
    std::shared_ptr<ScriptedNotifier::State> desktop = std::make_shared<ScriptedNotifier::State>();

    // Every call opens the same schedule file with a new notifier on the shared State. A second
    // call therefore acts like a restart of the program and sees only what was saved.
    std::unique_ptr<DesktopNotificationPlugin> Make() {
        return std::make_unique<DesktopNotificationPlugin>(
            file, std::make_unique<ScriptedNotifier>(desktop));
    }
};

// Warnings logged while the object lives.
class Warnings {
public:
    Warnings() {
        // The handler holds a pointer to this object, so the object must stay in place until the
        // destructor unsubscribes.
        token_ = Platform::Log::Subscribe([this](const Platform::LogMessage& m) {
            if (m.kind == Platform::LogKind::Warning) texts.push_back(m.text);
        });
    }
    ~Warnings() { Platform::Log::Unsubscribe(token_); }
    std::vector<std::string> texts;

private:
    Platform::EventToken token_;
};

}  // namespace

TEST_F(DesktopPluginTest, ScheduleSurvivesInTheFileWithReplaceAndCancelById) {
    {
        auto plugin = Make();
        // Times come in as milliseconds and are kept as whole seconds, rounded down: 5'000'999
        // becomes 5000.
        plugin->addNotification(1, 5'000'999, "Gift", "Collect your gems!", "");
        plugin->addNotification(2, 7'000'000, "Old", "old text", "x");
        // Reusing id 2 replaces the whole entry, its time and info included.
        plugin->addNotification(2, 9'000'000, "Come back", "The sun is rising", "payload");
        plugin->addNotification(3, 9'500'000, "Week", "Gone soon", "");
        plugin->cancelNotification(3);
        plugin->cancelNotification(42);  // unknown: nothing happens
        EXPECT_FALSE(std::filesystem::exists(file));  // kept only by Flush
        plugin->Flush();
    }
    const nlohmann::json written = nlohmann::json::parse(Bytes(file));
    // Of the ids 1, 2 and 3, the replaced one counts once and the cancelled one is gone.
    ASSERT_EQ(written["notifications"].size(), 2u);
    EXPECT_EQ(written["notifications"][0],
              nlohmann::json({{"id", 1}, {"due", 5000}, {"title", "Gift"},
                              {"text", "Collect your gems!"}, {"info", ""}}));

    auto again = Make();
    ASSERT_EQ(again->entries().size(), 2u);
    const auto& second = again->entries().at(2);
    EXPECT_EQ(second.due, 9000);
    EXPECT_EQ(second.title, "Come back");
    EXPECT_EQ(second.text, "The sun is rising");
    EXPECT_EQ(second.info, "payload");
    // Empty means that the file was accepted and nothing had to be moved out of the way.
    EXPECT_TRUE(again->keptAside().empty());
}

TEST_F(DesktopPluginTest, ALaterEntryOfAnIdInTheFileReplacesTheEarlier) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // plugin reads it.
    std::ofstream(file) << R"({"notifications":[
        {"id":4,"due":10,"title":"a","text":"a","info":""},
        {"id":4,"due":20,"title":"b","text":"b","info":""}]})";
    auto plugin = Make();
    ASSERT_EQ(plugin->entries().size(), 1u);
    EXPECT_EQ(plugin->entries().at(4).title, "b");
}

TEST_F(DesktopPluginTest, ADamagedFileIsKeptAsideAndNotWrittenOver) {
    // The cases break the format at different depths: the syntax, the outer types, unknown or
    // missing keys, and the types of the values. 4294967296 is 2^32, one more than 32 bits can
    // hold, and the last case is one byte over the size limit. One bad entry or key is enough to
    // reject the whole file.
    const std::string cases[] = {
        "not json",
        R"([1, 2])",
        R"({"notifications": {}})",
        R"({"notifications": [], "extra": 1})",
        R"({"notifications": [{"id": "1", "due": 1, "title": "", "text": "", "info": ""}]})",
        R"({"notifications": [{"id": 1, "due": 1.5, "title": "", "text": "", "info": ""}]})",
        R"({"notifications": [{"id": 4294967296, "due": 1, "title": "", "text": "", "info": ""}]})",
        R"({"notifications": [{"id": 1, "due": 1, "title": "", "text": ""}]})",
        R"({"notifications": [{"id": 1, "due": 1, "title": "", "text": "", "info": "", "x": 0}]})",
        std::string(DesktopNotificationPlugin::kMaxFileBytes + 1, ' '),
    };
    for (const std::string& damaged : cases) {
        // Cut to 80 characters because the oversized case would flood the output.
        SCOPED_TRACE(damaged.substr(0, 80));
        // Starts each case with an empty directory, so a copy kept aside by the case before cannot
        // be mistaken for this one's.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        std::ofstream(file, std::ios::binary) << damaged;
        // Has to listen before the plugin is made, since the file is read and the warning logged
        // during construction.
        Warnings warnings;
        auto plugin = Make();
        EXPECT_TRUE(plugin->entries().empty());
        ASSERT_FALSE(plugin->keptAside().empty());
        EXPECT_EQ(Bytes(plugin->keptAside()), damaged);
        ASSERT_EQ(warnings.texts.size(), 1u);
        EXPECT_NE(warnings.texts[0].find("damaged"), std::string::npos) << warnings.texts[0];
        // The warning must give the path of the copy, so that the user can find the old data.
        EXPECT_NE(warnings.texts[0].find(plugin->keptAside().string()), std::string::npos);
        // Saving afterwards starts a new schedule with just this entry and must leave the kept
        // copy as it was.
        plugin->addNotification(1, 1000, "t", "x", "");
        plugin->Flush();
        EXPECT_EQ(Bytes(plugin->keptAside()), damaged);
        EXPECT_EQ(nlohmann::json::parse(Bytes(file))["notifications"].size(), 1u);
    }
}

TEST_F(DesktopPluginTest, TwoDamagedFilesAreBothKept) {
    std::ofstream(file) << "first";
    // The temporary plugin is gone at the end of the statement; the path is copied out of it.
    const auto first = Make()->keptAside();
    std::ofstream(file) << "second";
    const auto second = Make()->keptAside();
    // A fixed name for the copy would let the second damaged file overwrite the first.
    ASSERT_NE(first, second);
    EXPECT_EQ(Bytes(first), "first");
    EXPECT_EQ(Bytes(second), "second");
}

TEST_F(DesktopPluginTest, DueNotificationsAreShownOnceASecondAndLeaveTheSchedule) {
    auto plugin = Make();
    std::vector<int> delivered;
    plugin->OnDelivered.Add([&](int id) { delivered.push_back(id); });
    plugin->addNotification(1, 100'000, "first", "", "");
    plugin->addNotification(2, 200'000, "later", "", "");

    // Update takes seconds where addNotification takes milliseconds: at 150 the entry for 100 is
    // due and the one for 200 is not.
    plugin->Update(150);
    EXPECT_EQ(desktop->shown, std::vector<std::string>{"first"});
    EXPECT_TRUE(delivered.empty());  // the answer comes with a later poll
    // Already overdue when added, so only the limit of one check a second can hold it back.
    plugin->addNotification(3, 120'000, "added", "", "");
    plugin->Update(150.5);  // answers collected, but no new check within the second
    EXPECT_EQ(delivered, std::vector<int>{1});
    EXPECT_EQ(desktop->shown.size(), 1u);
    // A full second after the check at 150, so the schedule is looked at again.
    plugin->Update(151);
    EXPECT_EQ(desktop->shown, (std::vector<std::string>{"first", "added"}));
    plugin->Update(151.2);
    EXPECT_EQ(delivered, (std::vector<int>{1, 3}));
    // A delivered entry leaves the schedule when its answer arrives, not when it is handed to the
    // notifier.
    EXPECT_EQ(plugin->entries().size(), 1u);
    EXPECT_TRUE(plugin->entries().contains(2));

    plugin->Flush();
    EXPECT_EQ(Make()->entries().size(), 1u);
}

TEST_F(DesktopPluginTest, WithoutTheDesktopTheScheduleIsKeptAndTheReasonLoggedOnce) {
    desktop->status = DesktopNotifier::Status::Unavailable;
    Warnings warnings;
    auto plugin = Make();
    plugin->addNotification(1, 100'000, "due", "", "");
    // Forty updates in steps of a quarter second, all with an entry due, must neither lose it nor
    // repeat the warning.
    for (double t = 150; t < 160; t += 0.25) plugin->Update(t);
    EXPECT_TRUE(desktop->shown.empty());
    EXPECT_TRUE(plugin->entries().contains(1));
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(warnings.texts[0].find("no session bus"), std::string::npos);
}

TEST_F(DesktopPluginTest, ARefusedNotificationStaysAndIsTriedAgainAfterAMinute) {
    desktop->refuse = true;
    Warnings warnings;
    auto plugin = Make();
    plugin->addNotification(1, 100'000, "due", "", "");
    plugin->Update(150);
    // The refusal is collected during these updates, and every later one before the interval ends
    // must hold back from asking again.
    for (double t = 151; t < 150 + DesktopNotificationPlugin::kRetryInterval; t += 1) plugin->Update(t);
    EXPECT_EQ(desktop->shown.size(), 1u);
    EXPECT_TRUE(plugin->entries().contains(1));
    plugin->Update(150 + DesktopNotificationPlugin::kRetryInterval);
    EXPECT_EQ(desktop->shown.size(), 2u);
    // Still one warning: the answer to the second attempt is waiting for a poll that this test
    // does not make.
    EXPECT_EQ(warnings.texts.size(), 1u);
}

TEST_F(DesktopPluginTest, DeliverDueShowsWhatIsDueAndKeepsTheRest) {
    {
        auto plugin = Make();
        plugin->addNotification(1, 100'000, "due", "", "");
        plugin->addNotification(2, 300'000, "later", "", "");
        plugin->Flush();
    }
    // Connected only after a few polls: the delivery waits for it.
    desktop->status = DesktopNotifier::Status::Connecting;
    desktop->connectAfterPolls = 5;
    auto plugin = Make();
    // At 200 the entry for 100 is due and shown, while the one for 300 counts as pending.
    const auto result = plugin->DeliverDue(200, 5);
    EXPECT_EQ(result.shown, 1);
    EXPECT_EQ(result.notShown, 0);
    EXPECT_EQ(result.pending, 1);
    EXPECT_EQ(desktop->shown, std::vector<std::string>{"due"});
    // No Flush was called on this plugin, so DeliverDue itself has to write the shortened schedule
    // to the file.
    auto after = Make();
    EXPECT_EQ(after->entries().size(), 1u);
    EXPECT_TRUE(after->entries().contains(2));
}

TEST_F(DesktopPluginTest, DeliverDueWithoutTheDesktopKeepsEverything) {
    desktop->status = DesktopNotifier::Status::Unavailable;
    auto plugin = Make();
    plugin->addNotification(1, 100'000, "due", "", "");
    const auto result = plugin->DeliverDue(200, 5);
    EXPECT_EQ(result.shown, 0);
    // Counts entries that were due but could not be shown; they stay scheduled.
    EXPECT_EQ(result.notShown, 1);
    EXPECT_TRUE(Make()->entries().contains(1));
}

TEST_F(DesktopPluginTest, ALivingPluginHoldsTheScheduleAgainstAnother) {
    auto game = Make();
    game->addNotification(1, 100'000, "due", "", "");
    game->Flush();
    EXPECT_FALSE(game->heldElsewhere());
    // The command line's plugin leaves a held schedule alone.
    DesktopNotificationPlugin command(file, std::make_unique<ScriptedNotifier>(desktop), true);
    // With the last constructor argument true, a plugin that finds the file held loads no entries,
    // so its delivery has nothing to show.
    EXPECT_TRUE(command.heldElsewhere());
    EXPECT_TRUE(command.entries().empty());
    EXPECT_EQ(command.DeliverDue(200, 1).shown, 0);
    EXPECT_TRUE(desktop->shown.empty());
    // The held file must be untouched by the attempt; a plugin made without that argument can
    // still read it.
    EXPECT_TRUE(Make()->entries().contains(1));

    // Destroying the holder frees the schedule, and the next plugin loads and delivers the entry.
    game.reset();
    DesktopNotificationPlugin later(file, std::make_unique<ScriptedNotifier>(desktop), true);
    EXPECT_FALSE(later.heldElsewhere());
    EXPECT_EQ(later.DeliverDue(200, 1).shown, 1);
}
