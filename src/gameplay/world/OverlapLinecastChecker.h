#pragma once

#include "gameplay/world/OverlapChecker.h"

namespace Zelkor::Gameplay {

// Finds the colliders on `layerMask` crossed by the segment from its own object to the
// probe position, nearest first.
class OverlapLinecastChecker : public OverlapChecker {
public:
    int CheckHits() override;
};

}  // namespace Zelkor::Gameplay
