/*
 * Keeps the started routines as tasks and resumes the innermost coroutine of each once its wait is
 * over. Start and Update both go through Resume, which records the running ids in a stack, reports
 * an escaped exception and destroys the coroutine when it is done. Stopping only marks a task that
 * is executing, since its frame is in use; Resume destroys it after it suspends. Ended tasks stay
 * in the list with an empty root until Compact removes them.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

// A nested routine suspends on its own promise, so the wait to test and the handle to resume are
// those at the end of the child chain.
Routine::Handle Innermost(Routine::Handle root) {
    Routine::Handle leaf = root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    return leaf;
}

std::string Where(const Component* owner) {
    if (owner == nullptr) return "routine";
    return owner->gameObject().name() + "/" + owner->TypeName() + " routine";
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_) {
        if (task) Destroy(*task);
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, const Clock& clock) {
    (void)clock;
    if (!routine.Valid()) return {};
    auto task = std::make_unique<Task>();
    task->id = ++lastId_;
    task->owner = owner;
    task->root = routine.Release();
    // The task lives on the heap, so this reference survives growth of the list when the routine
    // starts others during its first run.
    Task& ref = *task;
    tasks_.push_back(std::move(task));
    if (!Resume(ref)) return {};
    return RoutineHandle{ref.id};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& task : tasks_) {
        if (task && task->id == handle.id) return !task->stopped;
    }
    return false;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& task : tasks_) {
        if (task && task->id == handle.id) {
            task->stopped = true;
            if (!IsExecuting(task->id)) Destroy(*task);
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& task : tasks_) {
        if (task && task->owner == owner && !task->stopped) {
            task->stopped = true;
            if (!IsExecuting(task->id)) Destroy(*task);
        }
    }
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                                  [](const auto& t) { return t && !t->stopped; }));
}

bool RoutineScheduler::Ready(const Task& task, const Clock& clock) const {
    const RoutineWait& wait = Innermost(task.root).promise().wait;
    if (wait.kind == RoutineWait::Kind::Start) return true;
    // The stamp from Suspend must be of an earlier frame; this is tested before the condition,
    // which is therefore not called in the frame of suspension.
    if (clock.frameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Start:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameTime:
            // The tolerance lets a deadline count as reached when summed frame deltas fall just
            // short of it.
            return clock.time() + 1e-9 >= wait.until;
        case RoutineWait::Kind::RealTime:
            return clock.realtimeSinceStartup() + 1e-9 >= wait.until;
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::Routine:
            return !IsRunning(RoutineHandle{wait.routine});
    }
    return true;
}

bool RoutineScheduler::Resume(Task& task) {
    Routine::Handle leaf = Innermost(task.root);
    // Clears the finished wait before running; a new awaiter fills it in again.
    leaf.promise().wait = RoutineWait{};
    executing_.push_back(task.id);
    leaf.resume();
    executing_.pop_back();
    if (task.root.done()) {
        if (task.root.promise().failure) {
            try {
                std::rethrow_exception(task.root.promise().failure);
            } catch (const std::exception& failure) {
                Log::Uncaught(failure, Where(task.owner));
            } catch (...) {
                Log::UncaughtUnknown(Where(task.owner));
            }
        }
        Destroy(task);
        return false;
    }
    // Stopped from within while it ran; now that it is suspended its frame can be destroyed.
    if (task.stopped) {
        Destroy(task);
        return false;
    }
    return true;
}

bool RoutineScheduler::IsExecuting(std::uint64_t id) const {
    return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}

void RoutineScheduler::Destroy(Task& task) {
    task.stopped = true;
    if (task.root) {
        // The root is emptied first, so a destructor in the coroutine that calls Stop finds
        // nothing left to destroy.
        Routine::Handle root = std::exchange(task.root, {});
        root.destroy();
    }
}

void RoutineScheduler::Update(const Clock& clock) {
    // The count is fixed up front and tasks are reached by index, because a resumed routine may
    // append tasks and reallocate the list.
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task* task = tasks_[i].get();
        if (task == nullptr || task->stopped || !task->root) continue;
        if (Ready(*task, clock)) Resume(*task);
    }
    // When Update is called from within a routine, an outer Resume still holds a reference to its
    // task, so nothing may be freed yet.
    if (executing_.empty()) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(tasks_, [](const auto& t) { return !t || (t->stopped && !t->root); });
}

}  // namespace Platform
