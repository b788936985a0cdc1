/*
 * Forwards each call to the clock of the current runtime, looked up anew every time, so nothing is
 * cached here and values follow whichever runtime is current at the call.
 */
#include "platform/time/Time.h"

#include "platform/scene/Runtime.h"

namespace Platform {

namespace {
Clock& C() {
    return Runtime::Current().clock();
}
}  // namespace

double Time::time() {
    // Inside a fixed step this is the fixed time, and deltaTime() likewise gives the step's
    // length.
    return C().time();
}
double Time::deltaTime() {
    return C().deltaTime();
}
double Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime();
}
double Time::realtimeSinceStartup() {
    return C().realtimeSinceStartup();
}
double Time::fixedDeltaTime() {
    return C().fixedDeltaTime();
}
double Time::fixedTime() {
    return C().fixedTime();
}
double Time::timeScale() {
    return C().timeScale();
}
void Time::SetTimeScale(double scale) {
    C().SetTimeScale(scale);
}
void Time::SetFixedDeltaTime(double step) {
    C().SetFixedDeltaTime(step);
}
long long Time::frameCount() {
    return C().frameCount();
}
int Time::targetFrameRate() {
    return C().targetFrameRate();
}
void Time::SetTargetFrameRate(int rate) {
    C().SetTargetFrameRate(rate);
}

}  // namespace Platform
