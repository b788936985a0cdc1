/*
 * Computes easing curves as pure functions that run from 0 to 1 as p does. Nothing clamps p, so
 * callers keep it in range.
 */
#include "utils/EaseUtils.h"

#include <cmath>

namespace Zelkor::Utils {

namespace {

// Single-precision cosine and sine of a single-precision angle, through double.
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

}  // namespace

float EaseUtils::EaseIn(float p) {
    return 1 - Cos(p * PI * 0.5f);
}

float EaseUtils::EaseIn(float p, float smoothness) {
    // A smoothness of 1 leaves the curve unchanged; larger values flatten its start.
    return static_cast<float>(
        std::pow(static_cast<double>(EaseIn(p)), static_cast<double>(smoothness)));
}

float EaseUtils::EaseIn2(float p) {
    float e = EaseIn(p);
    return e * e;
}

float EaseUtils::EaseOut(float p) {
    return Sin(p * PI * 0.5f);
}

float EaseUtils::EasyInOut(float p) {
    return p * p * (3 - 2 * p);
}

float EaseUtils::SoftEasyInOut(float p) {
    // At p = 0.5: 0.125 x (-12 x 0.5 + 10) = 0.5.
    return p * p * p * ((6 * p - 15) * p + 10);
}

}  // namespace Zelkor::Utils
