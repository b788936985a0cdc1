#pragma once

namespace Platform {

// The current runtime's clock, for code that asks "what time is it" the way the engine
// offers it everywhere. All values are seconds.
class Time {
public:
    static double time();                  // game time (scaled)
    static double deltaTime();             // game delta of this frame or fixed step
    static double unscaledDeltaTime();     // real time between frames
    static double realtimeSinceStartup();  // real time since the runtime started
    static double fixedDeltaTime();        // the physics step
    static double fixedTime();
    static double timeScale();
    static void SetTimeScale(double scale);
    static void SetFixedDeltaTime(double step);
    static long long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);
};

}  // namespace Platform
