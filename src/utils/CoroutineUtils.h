#pragma once

#include <functional>
#include <vector>

#include "platform/time/Routine.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace Zelkor::Utils {

// Delayed actions: routines to start on an owner component, which advance once a frame
// and end when the owner is deactivated or destroyed. Game-time waits stop while the time
// scale is 0; real-time waits do not.
class CoroutineUtils {
public:
    // Checks at once, then once a frame, and ends at the first check at which `time`
    // seconds of real time have passed since it started (so 0 ends at once).
    static Platform::Routine WaitForRealSeconds(double time);
    // Waits `delay` seconds of game time, then calls `action`.
    static Platform::Routine DelaySeconds(std::function<void()> action, double delay);
    // Starts WaitForRealSeconds(delay) as its own routine on `context`, waits for it to end,
    // then calls `action`.
    static Platform::Routine DelayRealSeconds(Platform::Component& context,
                                              std::function<void()> action, double delay);
    // Checks `condition` at once and then once a frame; when it holds, calls `action` (when
    // given) and ends.
    static Platform::Routine WaitForCondition(std::function<bool()> condition,
                                              std::function<void()> action = {});
    // Calls `action` at once, then waits one frame and ends.
    static Platform::Routine Do(std::function<void()> action);
    // Starts the routines on `context` in order, each once the one before has ended.
    static Platform::Routine Chain(Platform::Component& context,
                                   std::vector<Platform::Routine> routines);
};

}  // namespace Zelkor::Utils
