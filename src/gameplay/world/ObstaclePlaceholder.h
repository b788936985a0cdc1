#pragma once

#include "gameplay/world/ObstacleType.h"
#include "platform/core/Vector2.h"

namespace Product::Gameplay {

// One obstacle of a construct (ObstaclesConstruct::ObstaclePlaceholder).
struct ObstaclePlaceholder {
    ObstacleType type = ObstacleType::None;
    // Offset from the construct's origin.
    Platform::Vector2 position;
    // Degrees about z.
    float angle = 0;
    // Uniform scale; 0 means 1.
    float scale = 0;

    // Borrows the obstacle from the run controller's pool for its type (creatures,
    // sunstones, or obstacles for every other type) at `origin` + `position`. With the
    // double-coins upgrade a sunstone becomes a big one with the shop's chance (for this
    // spawn only). Returns false when the pool had nothing free (or there is no pool).
    bool Spawn(Platform::Vector2 origin) const;

    // Whether `type` is Sunstone or BigSunstone, Creature or BigCreature.
    static bool IsSunstone(ObstacleType type);
    static bool IsCreature(ObstacleType type);
};

}  // namespace Product::Gameplay
