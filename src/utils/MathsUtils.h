#pragma once

#include <cstdint>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Platform {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Platform

namespace Zelkor::Utils {

// Small maths helpers: angles, per-channel products, coordinate setters, a non-negative
// remainder and a value that moves towards a target over real time.
class MathsUtils {
public:
    // Degrees of `direction` from the x axis, from -180 to 180.
    static float GetAngle(Platform::Vector2 direction);

    static Platform::Vector2 MultiplyChannels(Platform::Vector2 a, Platform::Vector2 b);
    static Platform::Vector3 MultiplyChannels(Platform::Vector3 a, Platform::Vector3 b);

    // Replace one coordinate of the world position.
    static void SetX(Platform::Transform& transform, float x);
    static void SetY(Platform::Transform& transform, float y);
    static void SetX(Platform::GameObject& object, float x);
    static void SetY(Platform::GameObject& object, float y);
    // UI elements: replace one coordinate of the anchored position.
    static void SetX(Platform::RectTransform& element, float x);
    static void SetY(Platform::RectTransform& element, float y);

    // The remainder of x by m, plus m when it is negative (so non-negative for positive m);
    // m = -1 gives 0. m = 0 is an InvalidOperationException.
    static int Mod(int x, int m);
    static std::uint32_t Max(std::uint32_t a, std::uint32_t b) { return a > b ? a : b; }

    // A value moving from one number to another at a constant rate over real time (the
    // frame time unaffected by the time scale, so fades run while the game is paused).
    class Lerp {
    public:
        float to = 0;
        float rate = 0;
        float current = 0;
        bool hasReachedTarget = true;

        // Already at its target; Update steps upward.
        Lerp() = default;
        Lerp(float from, float to, float duration) { Reset(from, to, duration); }

        // Starts over from `from` towards `to`, to arrive after `duration` seconds (a
        // duration of 0 or less arrives at the first update).
        void Reset(float from, float to, float duration);
        // Advances by this frame's real time and returns the value, which never passes the
        // target.
        float Update();
        void Stop() { hasReachedTarget = true; }

    private:
        float UpwardStep();
        float DownwardStep();

        bool upward_ = true;
    };
};

}  // namespace Zelkor::Utils
