/*
 * Loads the bullet types and makes them available by name to the whole program. Awake reads the
 * asset into the component's list, then copies the list into the static map, from which GetBullet
 * serves lookups. Loading alone does not publish anything: a list loaded after Awake stays
 * invisible to GetBullet until Awake runs again.
 */
#include "gameplay/world/BulletsConfig.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/render/RenderJson.h"
#include "platform/storage/Assets.h"

namespace Product {

using Platform::RenderJson;

// Map entries keep their address while others are added, so pointers to them hold until the map is
// cleared or the entry is erased.
std::map<std::string, BulletConfig> BulletsConfig::bulletTypes;

namespace {

// The file as a designer sees it: inside the --assets folder when one is set.
std::string AssetFileName(const std::string& assetPath) {
    // With the folder "mods", "weapons/bullets.json" is reported as "mods/weapons/bullets.json";
    // this name is used only in error messages.
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

}  // namespace

void BulletsConfig::LoadBullets(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    const std::string where = fileName + ": ";
    RenderJson::CheckKeys(root, {"bullets"}, where);
    const std::string bulletsAt = RenderJson::Path(where, "bullets");
    const nlohmann::json& bulletsJson = RenderJson::Require(root, "bullets", where);
    RenderJson::RequireArray(bulletsJson, bulletsAt);
    if (bulletsJson.empty()) RenderJson::Fail(bulletsAt, "needs at least one bullet");
    // Collected in a local list, so an error in any entry leaves the previous list untouched.
    std::vector<BulletConfig> bullets;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < bulletsJson.size(); ++i) {
        const std::string at = RenderJson::Path(bulletsAt, i);
        BulletConfig bullet = BulletConfig::FromJson(bulletsJson[i], at);
        // insert reports false in `second` when the name was already in the set. This must come
        // before the move below, which empties the bullet.
        if (!seen.insert(bullet.name).second) {
            RenderJson::Fail(RenderJson::Path(at, "name"),
                             "\"" + bullet.name + "\" is listed twice");
        }
        bullets.push_back(std::move(bullet));
    }
    _bulletTypes = std::move(bullets);
}

void BulletsConfig::LoadBulletsAsset(const std::string& assetPath) {
    LoadBullets(Platform::Assets::Read(assetPath), AssetFileName(assetPath));
}

BulletConfig& BulletsConfig::GetBullet(const std::string& name) {
    auto found = bulletTypes.find(name);
    // Uses find because operator[] would quietly add a default bullet for a misspelled name.
    if (found == bulletTypes.end()) {
        throw Platform::KeyNotFoundException("There is no bullet type \"" + name +
                                             "\" in the bullets table");
    }
    return found->second;
}

void BulletsConfig::Awake() {
    if (!bulletsAsset.empty()) LoadBulletsAsset(bulletsAsset);
    // Destroys the old entries, so every config pointer taken from the map before this is invalid
    // afterwards.
    bulletTypes.clear();
    for (const BulletConfig& bullet : _bulletTypes) bulletTypes[bullet.name] = bullet;
}

}  // namespace Product
