/*
 * Checks a JSON weapons table and publishes it for lookup by name. LoadWeapons fills the
 * component's own lists, and Awake copies those into static members shared by the whole program,
 * which GetWeapon searches. Loading alone therefore changes nothing for GetWeapon until Awake has
 * run. The statics hold the table of the component that woke last.
 */
#include "gameplay/world/WeaponsConfig.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/render/RenderJson.h"
#include "platform/storage/Assets.h"

namespace Product {

using Platform::RenderJson;

std::vector<std::string> WeaponsConfig::weaponSlotNames;
std::map<std::string, Weapon> WeaponsConfig::weaponTypes;

namespace {

// The file as a designer sees it: inside the --assets folder when one is set.
std::string AssetFileName(const std::string& assetPath) {
    // Used for error messages; reading goes through the plain asset path.
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

}  // namespace

void WeaponsConfig::LoadWeapons(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    const std::string where = fileName + ": ";
    RenderJson::CheckKeys(root, {"weaponSlotNames", "weapons"}, where);

    // Both lists are built in locals and moved into the members at the end, so a failure anywhere
    // leaves the earlier lists intact.
    std::vector<std::string> slots;
    std::set<std::string> seenSlots;
    const std::string slotsAt = RenderJson::Path(where, "weaponSlotNames");
    const nlohmann::json& slotsJson = RenderJson::Require(root, "weaponSlotNames", where);
    RenderJson::RequireArray(slotsJson, slotsAt);
    if (slotsJson.empty()) RenderJson::Fail(slotsAt, "needs at least one slot name");
    for (std::size_t i = 0; i < slotsJson.size(); ++i) {
        const std::string at = RenderJson::Path(slotsAt, i);
        std::string slot = RenderJson::String(slotsJson[i], at);
        if (slot.empty()) RenderJson::Fail(at, "must not be empty");
        // The set finds repeats while the vector keeps the file's order; insert gives false for a
        // name already seen.
        if (!seenSlots.insert(slot).second) {
            RenderJson::Fail(at, "\"" + slot + "\" is listed twice");
        }
        slots.push_back(std::move(slot));
    }

    std::vector<Weapon> weapons;
    std::set<std::string> seenWeapons;
    const std::string weaponsAt = RenderJson::Path(where, "weapons");
    const nlohmann::json& weaponsJson = RenderJson::Require(root, "weapons", where);
    RenderJson::RequireArray(weaponsJson, weaponsAt);
    if (weaponsJson.empty()) RenderJson::Fail(weaponsAt, "needs at least one weapon");
    for (std::size_t i = 0; i < weaponsJson.size(); ++i) {
        const std::string at = RenderJson::Path(weaponsAt, i);
        Weapon weapon = Weapon::FromJson(weaponsJson[i], at);
        if (!seenWeapons.insert(weapon.name).second) {
            RenderJson::Fail(RenderJson::Path(at, "name"),
                             "\"" + weapon.name + "\" is listed twice");
        }
        // Slots have to be read before weapons for this test, which stops a weapon from naming a
        // slot that the table does not list.
        if (seenSlots.count(weapon.slotName) == 0) {
            RenderJson::Fail(RenderJson::Path(at, "slotName"),
                             "\"" + weapon.slotName + "\" is not among weaponSlotNames");
        }
        weapons.push_back(std::move(weapon));
    }
    _weaponSlotNames = std::move(slots);
    _weaponTypes = std::move(weapons);
}

void WeaponsConfig::LoadWeaponsAsset(const std::string& assetPath) {
    LoadWeapons(Platform::Assets::Read(assetPath), AssetFileName(assetPath));
}

// The reference points into the static map, so it must not be kept past the next Awake, which
// clears that map.
const Weapon& WeaponsConfig::GetWeapon(const std::string& name) {
    auto found = weaponTypes.find(name);
    if (found == weaponTypes.end()) {
        throw Platform::KeyNotFoundException("There is no weapon \"" + name +
                                             "\" in the weapons table");
    }
    return found->second;
}

void WeaponsConfig::Awake() {
    if (!weaponsAsset.empty()) LoadWeaponsAsset(weaponsAsset);
    weaponSlotNames = _weaponSlotNames;
    // Clearing first drops weapons of an earlier table, which assignment by name would leave
    // behind.
    weaponTypes.clear();
    // LoadWeapons rejects repeated names, so a later entry can replace an earlier one just for
    // lists set without it.
    for (const Weapon& weapon : _weaponTypes) weaponTypes[weapon.name] = weapon;
}

}  // namespace Product
