/*
 * Builds waits out of coroutines that suspend until a later frame, a delay or another routine's
 * end. DelayRealSeconds and Chain start further routines on the context and wait on their handles,
 * so that component must outlive the routine using it.
 */
#include "utils/CoroutineUtils.h"

#include <utility>

#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace Zelkor::Utils {

// Every routine takes its arguments by value: they live in the routine's frame for as
// long as it runs.

Platform::Routine CoroutineUtils::WaitForRealSeconds(double time) {
    const double start = Platform::Time::realtimeSinceStartup();
    // With a time of 1 and frames 0.4 s apart, the checks see 0, 0.4, 0.8 and 1.2, so the wait
    // ends 0.2 s late.
    while (Platform::Time::realtimeSinceStartup() - start < time) {
        co_await Platform::NextFrame{};
    }
}

Platform::Routine CoroutineUtils::DelaySeconds(std::function<void()> action, double delay) {
    co_await Platform::WaitForSeconds{delay};
    // Called without a test, unlike in WaitForCondition: an empty function throws here.
    action();
}

Platform::Routine CoroutineUtils::DelayRealSeconds(Platform::Component& context,
                                                   std::function<void()> action, double delay) {
    Platform::RoutineHandle wait = context.StartCoroutine(WaitForRealSeconds(delay));
    co_await Platform::WaitForRoutine{wait};
    action();
}

Platform::Routine CoroutineUtils::WaitForCondition(std::function<bool()> condition,
                                                   std::function<void()> action) {
    while (!condition()) co_await Platform::NextFrame{};
    if (action) action();
}

Platform::Routine CoroutineUtils::Do(std::function<void()> action) {
    action();
    // This co_await is also what makes the function a coroutine.
    co_await Platform::NextFrame{};
}

Platform::Routine CoroutineUtils::Chain(Platform::Component& context,
                                        std::vector<Platform::Routine> routines) {
    for (Platform::Routine& routine : routines) {
        Platform::RoutineHandle running = context.StartCoroutine(std::move(routine));
        co_await Platform::WaitForRoutine{running};
    }
}

}  // namespace Zelkor::Utils
