#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/world/ObstacleType.h"

namespace Product::Gameplay {

// One conversion of an explosion: an obstacle of type `from` that the explosion destroys
// is replaced by a new obstacle of type `to`.
struct ObstacleBaseTypeMapping {
    ObstacleType from = ObstacleType::None;
    ObstacleType to = ObstacleType::None;

    // {"from": "<type name>", "to": "<type name>"}, both required; type names are the
    // ObstacleType names. Failures name the field under `where`.
    static ObstacleBaseTypeMapping FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace Product::Gameplay
