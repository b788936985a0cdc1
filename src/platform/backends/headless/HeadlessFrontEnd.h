#pragma once

#include "platform/backends/FrontEnd.h"

namespace Platform {

// Runs the game without a window or audio device on a simulated clock of exactly 60
// frames a second, as fast as the processor allows; deterministic for a given seed and
// input script. While an HTTP transfer is on its way frames take their real time, so the
// answers of a local server come within a few frames as they would in play. Scripted events are queued at the start of the first frame that begins
// at or after their time (ScriptFeed). The simulated screen is 960 x 540 unless given.
// Each frame's real time is measured (frameStats()); with RunLimits::recorder the input
// fed is recorded too.
class HeadlessFrontEnd : public FrontEnd {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr int kScreenWidth = 960;
    static constexpr int kScreenHeight = 540;

    // Sides below one pixel count as one.
    explicit HeadlessFrontEnd(int screenWidth = kScreenWidth, int screenHeight = kScreenHeight);

    long long Run(Runtime& runtime, const RunLimits& limits) override;
    double Seconds() const override { return seconds_; }

private:
    int width_;
    int height_;
    double seconds_ = 0;
};

}  // namespace Platform
