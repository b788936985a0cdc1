#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Platform {

// One thread that performs file writes handed to it, so that the thread handing them
// over never waits for the disk. Writes run one at a time in the order they were handed
// over; a write handed over for a key whose earlier write has not started yet replaces
// that one (in its place in the order), so only the newest content of a file is written.
// The outcome of every write that ran is kept until TakeOutcomes() collects it, so that
// failures are reported by the thread that handed the writes over.
//
// All members may be called from any thread; the writes themselves run on the writer's
// thread only.
class BackgroundWriter {
public:
    // Performs one write; a thrown exception is its failure.
    using Write = std::function<void()>;
    struct Outcome {
        std::string key;
        // Null when the write succeeded.
        std::exception_ptr failure;
        // Submit()'s number of the write that ran (a replaced write never runs).
        std::uint64_t ticket = 0;
    };

    BackgroundWriter();
    // Finishes every write handed over, then ends the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands a write over and returns its number (counting from 1); never waits for a
    // write under way.
    std::uint64_t Submit(std::string key, Write write);
    // Waits until every write handed over so far has finished.
    void Flush();
    // Whether no write is waiting or under way.
    bool Idle() const;
    // The outcomes of the writes finished since the last call, in the order they ran.
    std::vector<Outcome> TakeOutcomes();

private:
    struct Pending {
        std::string key;
        Write write;
        std::uint64_t ticket;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Pending> pending_;
    std::vector<Outcome> outcomes_;
    std::uint64_t submitted_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Platform
