#pragma once

namespace Zelkor::Utils {

// Easing curves of a progress p from 0 to 1, in single precision.
class EaseUtils {
public:
    static constexpr float PI = 3.1415927f;

    // 1 - cos(p x pi / 2)
    static float EaseIn(float p);
    // (1 - cos(p x pi / 2)) ^ smoothness
    static float EaseIn(float p, float smoothness);
    // (1 - cos(p x pi / 2)) ^ 2
    static float EaseIn2(float p);
    // sin(p x pi / 2)
    static float EaseOut(float p);
    // p^2 x (3 - 2p)
    static float EasyInOut(float p);
    // p^3 x ((6p - 15) p + 10)
    static float SoftEasyInOut(float p);
};

}  // namespace Zelkor::Utils
