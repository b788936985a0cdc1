/*
 * Holds the table of layer pairs that may touch and writes it into the physics engine with the
 * step length. A new pair needs only a new table entry.
 */
#include "content/PhysicsLayers.h"

#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace Content {

const std::vector<std::pair<int, int>>& PhysicsLayers::CollidingPairs() {
    // Built on the first call and shared by later ones. A pair is listed once, in either order.
    static const std::vector<std::pair<int, int>> pairs = {
        {Ground, Default},      {Ground, Player},
        {Ground, Obstacle},     {Ground, Destroyed},
        {Ground, Collectable},  {Ground, Bullet},
        {Player, Obstacle},     {Player, Destroyed},
        {Player, Collectable},  {Player, Sun},
        {Player, Friend},       {Obstacle, Obstacle},
        {Obstacle, Destroyed},  {Obstacle, Collectable},
        {Obstacle, Bullet},     {Obstacle, Explosion},
        {Obstacle, Zone},       {Obstacle, Sun},
        {Destroyed, Destroyed}, {Destroyed, Collectable},
        {Destroyed, Zone},      {Collectable, Collectable},
        {Collectable, Bullet},  {Collectable, Explosion},
        {Collectable, Zone},    {Collectable, Sun},
        {Bullet, Zone},         {Spent, Ground},
        {Spent, Zone},
    };
    return pairs;
}

void PhysicsLayers::Apply() {
    // Starting b at a visits each unordered pair once, a layer with itself included. This must
    // come before the loop below, which reopens the listed pairs; run later, it would close them
    // again.
    for (int a = 0; a < 32; ++a) {
        for (int b = a; b < 32; ++b) Platform::Physics::IgnoreLayerCollision(a, b, true);
    }
    for (const auto& [a, b] : CollidingPairs()) {
        Platform::Physics::IgnoreLayerCollision(a, b, false);
    }
    Platform::Time::SetFixedDeltaTime(FIXED_STEP);
}

}  // namespace Content
