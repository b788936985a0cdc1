#pragma once

#include <string>

namespace Platform {

// Surface of a collider: friction (0 = ice) and bounciness (0 = no bounce, 1 = keeps its
// speed). Touching surfaces combine as Box2D does: friction by geometric mean,
// bounciness by maximum.
struct PhysicsMaterial2D {
    std::string name;
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace Platform
