#include "platform/backends/headless/HeadlessFrontEnd.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/canvas/NamedControls.h"
#include <chrono>
#include <thread>

#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/input/ScriptFeed.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"

namespace Platform {

HeadlessFrontEnd::HeadlessFrontEnd(int screenWidth, int screenHeight)
    : width_(screenWidth < 1 ? 1 : screenWidth), height_(screenHeight < 1 ? 1 : screenHeight) {}

long long HeadlessFrontEnd::Run(Runtime& runtime, const RunLimits& limits) {
    Device::SetScreenSize(width_, height_);
    Screen::SetSize(width_, height_);
    long long frames = 0;
    ScriptFeed script(
        limits.input,
        [&runtime](const std::string& name) { return NamedControls::Pressable(runtime, name); },
        RecordingOpens(limits, frames));
    // The frame's start time is computed from its number, so long runs do not drift.
    auto startOf = [](long long frame) { return static_cast<double>(frame) * kFrameTime; };
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::duration d) {
        return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
    };
    frameStats_ = FrameStats();
    // A frame's whole length runs to the next frame's start; the last one's to the end.
    std::optional<std::pair<Clock::time_point, std::int64_t>> pending;
    while (!runtime.quitRequested()) {
        if (limits.frames && frames >= *limits.frames) break;
        if (limits.seconds && startOf(frames) + 1e-9 >= *limits.seconds) break;
        const Clock::time_point start = Clock::now();
        if (pending) frameStats_.Add(pending->second, micros(start - pending->first));
        const std::size_t pointersBefore = runtime.input().queuedPointerCount();
        const std::size_t keysBefore = runtime.input().queuedKeyCount();
        script.Feed(runtime.input(), startOf(frames), width_, height_);
        if (limits.recorder != nullptr) {
            limits.recorder->Capture(runtime.input(), pointersBefore, keysBefore, frames, width_,
                                     height_);
        }
        runtime.Frame(kFrameTime);
        pending.emplace(start, micros(Clock::now() - start));
        ++frames;
        // While a transfer is on its way, frames take their real time: the simulated clock
        // would otherwise run far ahead of any answer.
        if (HttpClient::RunningEverywhere() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameTime));
    }
    if (pending) frameStats_.Add(pending->second, micros(Clock::now() - pending->first));
    seconds_ = startOf(frames);
    runtime.DeliverQuit();
    return frames;
}

}  // namespace Platform
