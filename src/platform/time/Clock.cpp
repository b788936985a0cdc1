/*
 * Turns the real time of each frame into scaled game time and a number of fixed steps due, keeping
 * the remainder in an accumulator for the next frame.
 */
#include "platform/time/Clock.h"

#include <algorithm>

namespace Platform {

int Clock::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    ++frameCount_;
    realtime_ += realDelta;
    unscaledDelta_ = realDelta;
    // The cap applies after scaling: from an empty accumulator, a one-second stall at scale 1
    // advances 1/3 s and yields 16 steps of 0.02.
    delta_ = std::min(realDelta * timeScale_, kMaximumDeltaTime);
    time_ += delta_;
    accumulator_ += delta_;
    int steps = 0;
    // A small tolerance keeps float drift from skipping a step that is due.
    while (accumulator_ + 1e-9 >= fixedDeltaTime_) {
        accumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

void Clock::BeginFixedStep() {
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
}

void Clock::EndFixedStep() {
    inFixedStep_ = false;
}

void Clock::SetFixedDeltaTime(double step) {
    fixedDeltaTime_ = step > 1e-4 ? step : 1e-4;
}

}  // namespace Platform
