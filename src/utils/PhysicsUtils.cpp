/*
 * Two independent, stateless helpers: one turns a layer mask into a number, the other applies a
 * radial impulse to a 2D body.
 */
#include "utils/PhysicsUtils.h"

#include "platform/physics/ForceMode2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Zelkor::Utils {

int PhysicsUtils::ToNumber(std::uint32_t layerMask) {
    int number = 0;
    // A mask of 8 halves to 4, 2 and 1, giving 3.
    while (layerMask > 1) {
        layerMask >>= 1;
        ++number;
    }
    return number;
}

float PhysicsUtils::AddExplosionForce(Platform::Rigidbody2D& body, float explosionForce,
                                      Platform::Vector2 explosionPosition, float explosionRadius) {
    const Platform::Vector2 offset = body.position() - explosionPosition;
    const float distance = offset.magnitude();
    // Force 10 and radius 2 give 7.5 at distance 1. The radius must not be 0.
    const float magnitude =
        (1 - offset.sqrMagnitude() / (explosionRadius * explosionRadius)) * explosionForce;
    const Platform::Vector2 direction =
        distance > 0.00001f ? offset / distance : Platform::Vector2::zero();
    body.AddForce(direction * magnitude, Platform::ForceMode2D::Impulse);
    return magnitude;
}

}  // namespace Zelkor::Utils
