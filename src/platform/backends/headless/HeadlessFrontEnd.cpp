/*
 * Runs the game on simulated time without waiting: each pass queues the scripted input now due,
 * then runs one frame of kFrameTime. DeliverQuit follows the loop whichever condition ended it.
 */
#include "platform/backends/headless/HeadlessFrontEnd.h"

#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"

namespace Platform {

long long HeadlessFrontEnd::Run(Runtime& runtime, const RunLimits& limits) {
    Device::SetScreenSize(kScreenWidth, kScreenHeight);
    long long frames = 0;
    std::size_t next = 0;
    // The frame's start time is computed from its number, so long runs do not drift.
    auto startOf = [](long long frame) { return static_cast<double>(frame) * kFrameTime; };
    while (!runtime.quitRequested()) {
        if (limits.frames && frames >= *limits.frames) break;
        // The small margin keeps rounding in the product from adding a frame at the limit.
        if (limits.seconds && startOf(frames) + 1e-9 >= *limits.seconds) break;
        double now = startOf(frames);
        // `next` only moves forward, so input must be sorted by time; a late event placed early
        // holds back those behind it.
        while (next < limits.input.size() && limits.input[next].time <= now + 1e-9) {
            const ScriptedInput& event = limits.input[next++];
            if (event.kind == ScriptedInput::Kind::Key) {
                runtime.input().Queue(event.key);
            } else {
                runtime.input().Queue(
                    InputScript::ToPointerEvent(event, kScreenWidth, kScreenHeight));
            }
        }
        runtime.Frame(kFrameTime);
        ++frames;
    }
    seconds_ = startOf(frames);
    runtime.DeliverQuit();
    return frames;
}

}  // namespace Platform
