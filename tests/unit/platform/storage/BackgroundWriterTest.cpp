/*
 * Checks a writer that runs submitted jobs in the background, in order, and lets a newer job
 * replace a waiting one of the same key. Gate holds a job in the middle of its run, which makes
 * the timing repeatable, and Journal records what ran. A gated test submits, calls AwaitWriter,
 * submits more, opens the gate and flushes before it checks the final journal. Gate and Journal
 * are declared before the writer and so outlive it, which matters because jobs that refer to them
 * may still run in its destructor.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/BackgroundWriter.h"

namespace {

using Platform::BackgroundWriter;

// A door that writes wait at until the test opens it.
class Gate {
public:
    // The door stays open once opened, so later Pass calls return at once.
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Counts itself before it blocks, so AwaitWriter can wake while the door is still shut. Both
    // waits share one condition variable, hence notify_all and a separate predicate for each.
    void Pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    // Returns once a write waits at the door.
    void AwaitWriter() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_ > 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int waiting_ = 0;
};

// What the writes did, in the order they ran.
class Journal {
public:
    // Returns a job and records nothing yet. The job copies the text but holds the journal by
    // pointer, so the journal must outlive it.
    BackgroundWriter::Write Entry(std::string text) {
        return [this, text] {
            std::lock_guard lock(mutex_);
            entries_.push_back(text);
        };
    }
    std::vector<std::string> Entries() {
        std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> entries_;
};

TEST(BackgroundWriter, WritesInOrderAndANewerWriteReplacesAWaitingOneOfItsKey) {
    Gate gate;
    Journal journal;
    BackgroundWriter writer;
    writer.Submit("state", [&] {
        gate.Pass();
        // Entry only builds a job; the trailing call runs it here, once the gate has let this one
        // through.
        journal.Entry("state 1")();
    });
    gate.AwaitWriter();  // the first write is under way: it is not replaced
    writer.Submit("state", journal.Entry("state 2"));
    writer.Submit("events", journal.Entry("events 1"));
    writer.Submit("state", journal.Entry("state 3"));
    gate.Open();
    writer.Flush();
    EXPECT_EQ(journal.Entries(),
              (std::vector<std::string>{"state 1", "state 3", "events 1"}));

    const std::vector<BackgroundWriter::Outcome> outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].ticket, 1u);
    // Tickets count submissions from 1. "state 2" had ticket 2 and was replaced by "state 3" with
    // ticket 4, which took its place in the queue ahead of "events 1" with ticket 3. The replaced
    // job leaves no outcome.
    EXPECT_EQ(outcomes[1].ticket, 4u);
    EXPECT_EQ(outcomes[1].key, "state");
    EXPECT_EQ(outcomes[2].ticket, 3u);
    EXPECT_TRUE(writer.TakeOutcomes().empty());
}

TEST(BackgroundWriter, HandingOverDoesNotWaitForAWriteThatIsStuck) {
    Gate gate;
    Journal journal;
    BackgroundWriter writer;
    writer.Submit("state", [&] { gate.Pass(); });
    gate.AwaitWriter();
    // The writer cannot go on until the gate opens, yet these return.
    writer.Submit("state", journal.Entry("state 2"));
    EXPECT_FALSE(writer.Idle());
    EXPECT_TRUE(writer.TakeOutcomes().empty());
    EXPECT_TRUE(journal.Entries().empty());
    gate.Open();
    writer.Flush();
    EXPECT_TRUE(writer.Idle());
    EXPECT_EQ(journal.Entries(), std::vector<std::string>{"state 2"});
}

TEST(BackgroundWriter, AFailureIsKeptForTheCallerAndLaterWritesStillRun) {
    Journal journal;
    BackgroundWriter writer;
    writer.Submit("state", [] { throw std::runtime_error("disk full"); });
    // Without this flush the failing job might still be waiting, and the next submit would replace
    // it under the same key.
    writer.Flush();
    writer.Submit("state", journal.Entry("state 2"));
    writer.Flush();
    const std::vector<BackgroundWriter::Outcome> outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    ASSERT_TRUE(outcomes[0].failure);
    try {
        std::rethrow_exception(outcomes[0].failure);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
    EXPECT_FALSE(outcomes[1].failure);
    EXPECT_EQ(journal.Entries(), std::vector<std::string>{"state 2"});
}

TEST(BackgroundWriter, EndingWritesEverythingHandedOverFirst) {
    Journal journal;
    {
        BackgroundWriter writer;
        // A slow disk: the end comes while the first write is under way and the second waits.
        writer.Submit("state", [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            journal.Entry("state 1")();
        });
        writer.Submit("events", journal.Entry("events 1"));
    }
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"state 1", "events 1"}));
}

}  // namespace
