/*
 * Gives 3D arithmetic as a value type that converts implicitly to and from Vector2. In mixed sums
 * the left operand decides the result: Vector3 + Vector2 keeps z, while Vector2 + Vector3 converts
 * the right side and yields a Vector2.
 */
#pragma once

#include <cmath>

#include "platform/core/Vector2.h"

namespace Platform {

// A 3D vector of single-precision world units; z orders depth in the 2D world.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    // A round trip through Vector2 comes back with z set to 0.
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT: drops z like the engine

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    // Depth counts here: from the origin to (3, 4, 12) is 13, not the 5 seen in the plane.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// Needed beside the Vector2 overload: without it, 2 * v would still compile through the implicit
// conversion and lose z.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace Platform
