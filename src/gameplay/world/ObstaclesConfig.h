#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/world/ConstructConfig.h"
#include "gameplay/world/Creature.h"
#include "gameplay/world/Obstacle.h"
#include "gameplay/world/ObstacleType.h"
#include "gameplay/world/ObstaclesConfigBase.h"
#include "gameplay/world/Sunstone.h"
#include "platform/scene/Component.h"

namespace Platform {
class SkeletonData;
}  // namespace Platform

namespace Product {

// The obstacle table: the settings of every creature, obstacle and sunstone type and the
// constructs the spawner lays out. One component in the scene, published through
// `instance`; when created it reads its assets (obstacles/obstacles.json and
// obstacles/constructs.json, see assets/obstacles/README.md) unless their paths are
// empty, and hands the constructs to the difficulty model in table order.
class ObstaclesConfig : public Platform::Component {
public:
    using Base = ObstaclesConfigBase;
    using Type = Gameplay::ObstacleType;
    using ConstructPtr = std::shared_ptr<Gameplay::ConstructConfig>;

    static constexpr const char* OBSTACLES_ASSET = "obstacles/obstacles.json";
    static constexpr const char* CONSTRUCTS_ASSET = "obstacles/constructs.json";

    static ObstaclesConfig* instance;

    std::vector<Gameplay::Creature::Config> creatures;
    std::vector<Gameplay::Obstacle::Config> obstacles;
    std::vector<Gameplay::Sunstone::Config> sunstones;
    // Easiest first.
    std::vector<ConstructPtr> constructs;

    // Where the table is read from when the component is created; empty: keep it.
    std::string obstaclesAsset = OBSTACLES_ASSET;
    std::string constructsAsset = CONSTRUCTS_ASSET;

    // The settings by type, built on first use from `instance`: the creatures, then the
    // obstacles, then the sunstones (a later entry of a type replaces an earlier one). It
    // points into the lists of `instance`: call ResetTable() after changing them.
    static const std::map<Type, Base*>& obstaclesConfig();
    // The settings of `type`, or null.
    static Base* Find(Type type);
    // The settings of `type`; a KeyNotFoundException names a type without settings.
    static Base& Get(Type type);
    // Forgets the table; the next use builds it again.
    static void ResetTable();

    // Read the lists from JSON text; a Platform::FormatException names the file and the
    // field of the first problem (the lists are unchanged then).
    void LoadObstacles(std::string_view text, const std::string& fileName);
    void LoadConstructs(std::string_view text, const std::string& fileName);
    void LoadObstaclesAsset(const std::string& assetPath);
    void LoadConstructsAsset(const std::string& assetPath);
    // A FormatException naming `fileName`, the construct and the placeholder whose type
    // has no settings.
    void CheckConstructTypes(const std::string& fileName) const;
    // DifficultyConfig::obstacleConstructs := the constructs, in table order.
    void PublishConstructs() const;

    // The skeleton at an asset path (read once and kept), or null when there is no such
    // asset.
    static std::shared_ptr<const Platform::SkeletonData> LoadSkeleton(const std::string& path);

    // Reads the assets, publishes `instance` and the constructs.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Product
