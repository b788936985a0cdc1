#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Platform {

// What a suspended routine waits for. A routine never resumes in the frame it
// suspended in; each kind then adds its own condition.
struct RoutineWait {
    enum class Kind { Start, NextFrame, GameTime, RealTime, Condition, Routine };
    Kind kind = Kind::Start;
    long long frame = 0;  // the frame it suspended in
    double until = 0;     // GameTime, RealTime: the time to reach
    std::function<bool()> condition;
    std::uint64_t routine = 0;  // Routine: the id of the routine to outlive
};

// A routine: a coroutine the runtime advances once a frame on an owner component, the
// way delayed actions run on the main thread. It starts when handed to
// `Component::StartCoroutine` and runs at once up to its first wait:
//
//     Routine Blink(Component& self) {
//         co_await WaitForSeconds{0.5};      // game time: stops while the time scale is 0
//         co_await WaitForRealSeconds{0.5};  // real time
//         co_await NextFrame{};
//         co_await WaitUntil{[] { return ready; }};
//         co_await Other();                  // runs another routine inside this one
//     }
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle child;                    // a nested routine this one is running
        promise_type* parent = nullptr;  // the routine that runs this one nested
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over (to the scheduler); this object becomes empty.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another runs it nested: it starts at once, and the outer
    // routine goes on when it ends (in the same frame), or sees its failure rethrown.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started routine, to stop it or to wait for its end.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace Detail {
// Stores `wait` in the suspending routine, stamped with the current frame.
void Suspend(Routine::Handle routine, RoutineWait wait);
}  // namespace Detail

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume once `seconds` of game time have passed.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume once `seconds` of real time have passed, whatever the time scale.
struct WaitForRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume at the first later frame at which `condition` is true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume at the first later frame at which the routine `routine` no longer runs.
struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace Platform
