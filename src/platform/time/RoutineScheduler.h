#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/Routine.h"

namespace Platform {

class Component;

// Runs the routines of every component: starts them, advances each once a frame when
// what it waits for has come, and ends them with their owner.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs `routine` at once up to its first wait. The handle is empty when the routine
    // ended (or failed) before waiting.
    RoutineHandle Start(Routine routine, Component* owner, const Clock& clock);
    bool IsRunning(RoutineHandle handle) const;
    // Ends a routine; safe from inside the routine itself (it ends when it next waits).
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Advances every routine whose wait is over; routines started during this call wait
    // for the next one.
    void Update(const Clock& clock);
    std::size_t Count() const;

private:
    struct Task {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle root;
        bool stopped = false;
    };

    bool Ready(const Task& task, const Clock& clock) const;
    // Resumes the innermost routine of `task`; false when the task has ended.
    bool Resume(Task& task);
    void Destroy(Task& task);
    bool IsExecuting(std::uint64_t id) const;
    void Compact();

    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t lastId_ = 0;
    std::vector<std::uint64_t> executing_;  // routines running now, innermost last
};

}  // namespace Platform
