#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/world/Weapon.h"
#include "platform/scene/Component.h"

namespace Product {

// The weapons table (one component in the scene): the names of the player skeleton's
// weapon slots and every weapon by name. When the component is created its lists are read
// from the asset `weaponsAsset` (weapons/weapons.json) unless that path is empty, and
// published through the static members, which the player and the bullets read.
class WeaponsConfig : public Platform::Component {
public:
    using Weapon = Product::Weapon;

    static constexpr const char* WEAPONS_ASSET = "weapons/weapons.json";

    // Scene values.
    std::vector<std::string> _weaponSlotNames;
    std::vector<Weapon> _weaponTypes;
    // Where the lists are read from when created; empty: keep the lists as set.
    std::string weaponsAsset = WEAPONS_ASSET;

    // The skeleton slots that hold weapon art.
    static std::vector<std::string> weaponSlotNames;
    // Every weapon by name; a later entry of the same name replaces an earlier one.
    static std::map<std::string, Weapon> weaponTypes;

    // Reads the lists from JSON text; `fileName` names the file in the errors:
    //   {"weaponSlotNames": ["weapon_blaster", ...],
    //    "weapons": [{"name", "slotName", "bullet", "shotSound"}, ...]}
    // Both lists non-empty, no slot name twice, every weapon's slot among the slot names.
    // A Platform::FormatException names the file and the field of the first problem.
    void LoadWeapons(std::string_view text, const std::string& fileName);
    // The same from an asset (Platform::Assets); an IOException when it is missing.
    void LoadWeaponsAsset(const std::string& assetPath);

    // weaponTypes[name]; a KeyNotFoundException names a weapon that is not in the table.
    static const Weapon& GetWeapon(const std::string& name);

    // Reads the asset (when set) and publishes the lists.
    void Awake() override;
};

}  // namespace Product
