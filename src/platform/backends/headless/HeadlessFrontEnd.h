#pragma once

#include "platform/backends/FrontEnd.h"

namespace Platform {

// Runs the game without a window or audio device on a simulated clock of exactly 60
// frames a second, as fast as the processor allows; deterministic for a given seed and
// input script. Scripted events are queued at the start of the first frame that begins
// at or after their time.
class HeadlessFrontEnd : public FrontEnd {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr int kScreenWidth = 960;
    static constexpr int kScreenHeight = 540;

    long long Run(Runtime& runtime, const RunLimits& limits) override;
    double Seconds() const override { return seconds_; }

private:
    double seconds_ = 0;
};

}  // namespace Platform
