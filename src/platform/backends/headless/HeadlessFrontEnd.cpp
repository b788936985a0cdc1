#include "platform/backends/headless/HeadlessFrontEnd.h"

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
    ScriptFeed script(
        limits.input,
        [&runtime](const std::string& name) { return NamedControls::Pressable(runtime, name); },
        limits.openMenu);
    long long frames = 0;
    // The frame's start time is computed from its number, so long runs do not drift.
    auto startOf = [](long long frame) { return static_cast<double>(frame) * kFrameTime; };
    while (!runtime.quitRequested()) {
        if (limits.frames && frames >= *limits.frames) break;
        if (limits.seconds && startOf(frames) + 1e-9 >= *limits.seconds) break;
        script.Feed(runtime.input(), startOf(frames), width_, height_);
        runtime.Frame(kFrameTime);
        ++frames;
        // While a transfer is on its way, frames take their real time: the simulated clock
        // would otherwise run far ahead of any answer.
        if (HttpClient::RunningEverywhere() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameTime));
    }
    seconds_ = startOf(frames);
    runtime.DeliverQuit();
    return frames;
}

}  // namespace Platform
