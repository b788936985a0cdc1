#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// A trigger that deactivates every object entering it (a pooled object thereby goes back
// to its pool), unless the object's tag is one of `ignoreTags`.
class KillZone : public Platform::Component {
public:
    std::vector<std::string> ignoreTags;

    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Zelkor::Gameplay
