#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/world/BulletConfig.h"
#include "platform/scene/Component.h"

namespace Product {

// The bullet table (one component in the scene). When the component is created its list
// is read from the asset `bulletsAsset` (weapons/bullets.json) unless that path is empty,
// and published through the static `bulletTypes`, which the player and the bullets read.
class BulletsConfig : public Platform::Component {
public:
    using BulletConfig = Product::BulletConfig;

    static constexpr const char* BULLETS_ASSET = "weapons/bullets.json";

    // Scene value.
    std::vector<BulletConfig> _bulletTypes;
    // Where the list is read from when created; empty: keep the list as set.
    std::string bulletsAsset = BULLETS_ASSET;

    // Every bullet type by name; a later entry of the same name replaces an earlier one.
    // Rebuilt when a BulletsConfig is created: bullets in flight keep pointers into it, so
    // it is rebuilt only with a new scene.
    static std::map<std::string, BulletConfig> bulletTypes;

    // Reads the list from JSON text, {"bullets": [bullet config, ...]} (at least one, no
    // name twice); `fileName` names the file in the errors. A Platform::FormatException
    // names the file and the field of the first problem.
    void LoadBullets(std::string_view text, const std::string& fileName);
    // The same from an asset (Platform::Assets); an IOException when it is missing.
    void LoadBulletsAsset(const std::string& assetPath);

    // bulletTypes[name]; a KeyNotFoundException names a bullet type that is not there.
    static BulletConfig& GetBullet(const std::string& name);

    // Reads the asset (when set) and publishes the list.
    void Awake() override;
};

}  // namespace Product
