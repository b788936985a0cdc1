#pragma once

#include "gameplay/world/ExplosionConfig.h"
#include "gameplay/world/ObstacleType.h"

namespace Product {

// Settings shared by every obstacle type (ObstaclesConfig::Base): the concrete configs of
// obstacles, creatures and sunstones derive from it.
struct ObstaclesConfigBase {
    Gameplay::ObstacleType type = Gameplay::ObstacleType::None;
    // Hit points at activation.
    int hp = 10;
    // The blast made when the obstacle is destroyed (none unless a pair is above 0).
    Gameplay::ExplosionConfig explosion;
    // The obstacle starts on the destroyed layer, so shots and blasts do not meet it.
    bool alwaysDestroyed = false;

    ObstaclesConfigBase() = default;
    ObstaclesConfigBase(const ObstaclesConfigBase&) = default;
    ObstaclesConfigBase& operator=(const ObstaclesConfigBase&) = default;
    virtual ~ObstaclesConfigBase() = default;
};

}  // namespace Product
