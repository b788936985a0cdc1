#pragma once

namespace Platform {

// The frame clock: real time, game time scaled by the time scale, and the fixed steps
// that physics runs on. Advanced once a frame by the runtime with the real time that
// passed (simulated exactly 1/60 s a frame headless).
class Clock {
public:
    static constexpr double kDefaultFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Starts a frame in which `realDelta` seconds of real time passed. Returns how many
    // fixed steps the frame runs (0 while the time scale is 0).
    int BeginFrame(double realDelta);
    // Marks the start and end of one fixed step, so game time and delta read inside it
    // are those of the step.
    void BeginFixedStep();
    void EndFixedStep();

    double realtimeSinceStartup() const { return realtime_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    // Game time and delta: those of the fixed step while one runs, else of the frame.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : delta_; }
    double fixedTime() const { return fixedTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double timeScale() const { return timeScale_; }
    long long frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    bool inFixedStep() const { return inFixedStep_; }

    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(double step);
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

private:
    double realtime_ = 0;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double delta_ = 0;
    double fixedTime_ = 0;
    double fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double accumulator_ = 0;
    double timeScale_ = 1;
    long long frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace Platform
