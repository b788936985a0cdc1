#pragma once

#include "gameplay/world/ConstructConfig.h"
#include "gameplay/world/ObstaclePlaceholder.h"
#include "platform/scene/Component.h"

namespace Product::Gameplay {

// A scene component that only holds one construct, for authoring constructs in a scene.
class ObstaclesConstruct : public Platform::Component {
public:
    using Config = ConstructConfig;
    using ObstaclePlaceholder = Gameplay::ObstaclePlaceholder;

    Config config;
};

}  // namespace Product::Gameplay
