#pragma once

#include <string>
#include <vector>

#include "gameplay/world/IConstruct.h"
#include "gameplay/world/ObstaclePlaceholder.h"
#include "platform/core/Vector2.h"

namespace Product::Gameplay {

// A hand-made group of obstacles (ObstaclesConstruct::Config), as the obstacle table
// lists it and the difficulty model lays it out.
class ConstructConfig : public IConstruct {
public:
    // The chance that a placeholder sunstone of a construct that can remove sunstones is
    // skipped.
    static constexpr float SUNSTONE_REMOVE_CHANCE = 0.8f;

    std::string name;
    // Authoring only: how hard the construct is (the table is ordered by it).
    int difficulty = 0;
    float halfWidth = 0;
    // Only about one sunstone in five is laid out.
    bool canRemoveSunstones = true;
    int minLevel = 1;
    int maxLevel = 100;
    std::vector<ObstaclePlaceholder> obstacles;

    ConstructConfig() = default;
    ConstructConfig(const ConstructConfig&) = default;
    ConstructConfig& operator=(const ConstructConfig&) = default;

    const std::string& Name() const override { return name; }
    int MinLevel() const override { return minLevel; }
    int MaxLevel() const override { return maxLevel; }
    float HalfWidth() const override { return halfWidth; }
    // Every placeholder in order; with `canRemoveSunstones` each sunstone is skipped with
    // the chance SUNSTONE_REMOVE_CHANCE.
    void Spawn(Platform::Vector2 origin) override;
};

}  // namespace Product::Gameplay
