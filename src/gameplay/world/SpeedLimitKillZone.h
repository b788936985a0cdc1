#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// A trigger that deactivates an entering object (tags as for KillZone) only when it moves
// with a 2D rigid body whose x velocity is above `destroyAboveSpeed` or below
// `destroyBelowSpeed`. With the default limits nothing is removed.
class SpeedLimitKillZone : public Platform::Component {
public:
    std::vector<std::string> ignoreTags;
    float destroyAboveSpeed = std::numeric_limits<float>::infinity();
    float destroyBelowSpeed = -std::numeric_limits<float>::infinity();

    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Zelkor::Gameplay
