/*
 * Passes control between nested coroutines and records what a suspended one waits for. Awaiting a
 * routine links the two promises and switches straight to the child; the final awaiter undoes the
 * links and switches back. The timed and conditional awaiters only store a RoutineWait in the
 * promise, so the code that resumes the routine has to test it first.
 */
#include "platform/time/Routine.h"

#include "platform/scene/Runtime.h"

namespace Platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.parent != nullptr) {
        // Unlinked before the parent runs, so a walk down the child links ends at the parent and
        // not at this finished coroutine.
        promise.parent->child = {};
        promise.parent = nullptr;
    }
    if (promise.continuation) return std::exchange(promise.continuation, {});
    // With nobody to continue, control returns to the caller of resume().
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    parent.promise().child = child;
    parent.promise().wait = RoutineWait{};
    child.promise().parent = &parent.promise();
    child.promise().continuation = parent;
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    // The child rests at its final suspend point, so its promise can still be read.
    if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

namespace Detail {
void Suspend(Routine::Handle routine, RoutineWait wait) {
    wait.frame = Runtime::Current().clock().frameCount();
    routine.promise().wait = std::move(wait);
}
}  // namespace Detail

void NextFrame::await_suspend(Routine::Handle h) const {
    Detail::Suspend(h, RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}, 0});
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // An absolute deadline: 0.5 s requested at time 10 is stored as 10.5.
    double until = Runtime::Current().clock().time() + seconds;
    Detail::Suspend(h, RoutineWait{RoutineWait::Kind::GameTime, 0, until, {}, 0});
}

void WaitForRealSeconds::await_suspend(Routine::Handle h) const {
    double until = Runtime::Current().clock().realtimeSinceStartup() + seconds;
    Detail::Suspend(h, RoutineWait{RoutineWait::Kind::RealTime, 0, until, {}, 0});
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    Detail::Suspend(h, RoutineWait{RoutineWait::Kind::Condition, 0, 0, condition, 0});
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    Detail::Suspend(h, RoutineWait{RoutineWait::Kind::Routine, 0, 0, {}, routine.id});
}

}  // namespace Platform
