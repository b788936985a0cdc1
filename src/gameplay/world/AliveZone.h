#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// A trigger around the play area that deactivates every object leaving it (a pooled
// object thereby goes back to its pool), unless the object's tag is one of `ignoreTags`.
// The exits the zone gets when it is switched off itself are not departures and are
// ignored.
class AliveZone : public Platform::Component {
public:
    std::vector<std::string> ignoreTags;

    void OnTriggerExit(Platform::Collider& other) override;
};

}  // namespace Zelkor::Gameplay
