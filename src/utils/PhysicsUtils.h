#pragma once

#include <cstdint>

#include "platform/core/Vector2.h"

namespace Platform {
class Rigidbody2D;
}  // namespace Platform

namespace Zelkor::Utils {

// Physics helpers.
class PhysicsUtils {
public:
    // The index of the highest set bit of a layer mask (how often it halves while above
    // 1): a one-layer mask gives its layer number; 0 and 1 give 0.
    static int ToNumber(std::uint32_t layerMask);

    // Pushes `body` away from the explosion with an impulse of (1 - d^2 / radius^2) x force,
    // d being its distance from the explosion (no direction when it sits on the centre), and
    // returns that magnitude. Meant for bodies inside the radius: outside it the magnitude
    // is negative and pulls the body in.
    static float AddExplosionForce(Platform::Rigidbody2D& body, float explosionForce,
                                   Platform::Vector2 explosionPosition, float explosionRadius);
};

}  // namespace Zelkor::Utils
