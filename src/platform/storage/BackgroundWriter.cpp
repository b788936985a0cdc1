/*
 * Runs submitted closures on one owned thread. Submit queues them under the mutex and signals
 * wake_; Run takes them from the front, executes each with the mutex released, records its outcome
 * and signals done_ once the queue is empty.
 */
#include "platform/storage/BackgroundWriter.h"

#include <algorithm>
#include <utility>

namespace Platform {

// thread_ is the last member declared, so the mutex, conditions and queue exist before Run uses
// them.
BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t BackgroundWriter::Submit(std::string key, Write write) {
    std::uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = ++submitted_;
        auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                    [&key](const Pending& p) { return p.key == key; });
        // With A (1) and B (2) waiting, a new A takes ticket 3 but still runs before B, so outcome
        // tickets need not ascend.
        if (waiting != pending_.end()) {
            waiting->write = std::move(write);
            waiting->ticket = ticket;
        } else {
            pending_.push_back(Pending{std::move(key), std::move(write), ticket});
        }
    }
    wake_.notify_one();
    return ticket;
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex_);
    // busy_ covers the write already popped from the queue. A write must not call Flush itself,
    // since busy_ stays true until it returns.
    done_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

bool BackgroundWriter::Idle() const {
    std::lock_guard lock(mutex_);
    return pending_.empty() && !busy_;
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // Stopping still writes what was handed over: nothing handed over is lost.
        if (pending_.empty()) return;
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        busy_ = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            next.write();
        } catch (...) {
            failure = std::current_exception();
        }
        // The closure goes before the lock is taken again: what it holds is freed here.
        next.write = nullptr;
        lock.lock();
        busy_ = false;
        // Recorded under the same lock that clears busy_, so a caller returning from Flush finds
        // the outcome already there.
        outcomes_.push_back(Outcome{std::move(next.key), std::move(failure), next.ticket});
        if (pending_.empty()) done_.notify_all();
    }
}

}  // namespace Platform
