#pragma once

#include "gameplay/world/OverlapChecker.h"

namespace Zelkor::Gameplay {

// Finds the colliders on `layerMask` overlapping a circle around the probe position.
class OverlapCircleChecker : public OverlapChecker {
public:
    float radius = 0.1f;

    int CheckHits() override;
};

}  // namespace Zelkor::Gameplay
