/*
 * Cross-checks tables that have already been read, by looking up each name or level of one table
 * in another. Two of the checks share RequireKnownNames, the starter pack has its own lookup over
 * two lists, and the level check leaves the range rule to DifficultyConfig. They keep no state and
 * change no table, so they can run in any order once their tables are filled.
 */
#include "content/ContentCheck.h"

#include <algorithm>
#include <vector>

#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/ObstaclesConfig.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/render/RenderJson.h"

namespace Content {

using Platform::RenderJson;

namespace {

// Fails at "file: weapons[i].<field>" for the first entry of `entries` (the "weapons" list
// of `file`) whose `field` is the name of no entry of `targets` (a `kind` of `targetsFile`).
template <class Entry, class Target>
void RequireKnownNames(const std::vector<Entry>& entries, std::string Entry::*field,
                       const char* fieldName, const std::string& file,
                       const std::vector<Target>& targets, const char* kind,
                       const std::string& targetsFile) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].*field;
        // The match is exact, so a difference in case counts as unknown, and so does an empty name
        // unless a target has one. Extra targets that no entry names are accepted.
        const bool known = std::any_of(targets.begin(), targets.end(),
                                       [&](const Target& target) { return target.name == name; });
        if (known) continue;
        // The path is built from the outside in: file, list, index, field. The index counts from
        // 0, so a bad third entry is reported at weapons[2]. The list name is fixed, so both
        // callers must pass a list that the file calls "weapons".
        RenderJson::Fail(
            RenderJson::Path(RenderJson::Path(RenderJson::Path(file + ": ", "weapons"), i),
                             fieldName),
            "\"" + name + "\" is not " + kind + " of " + targetsFile);
    }
}

}  // namespace

void ContentCheck::LevelsHaveConstructs(const Product::LevelsConfig& levels,
                                        const std::string& levelsFile,
                                        const Product::ObstaclesConfig& obstacles,
                                        const std::string& constructsFile) {
    // LevelsWithoutConstructs takes a vector of ConstructPtr, so the table's constructs are
    // gathered into one first.
    const std::vector<Product::DifficultyConfig::ConstructPtr> constructs(
        obstacles.constructs.begin(), obstacles.constructs.end());
    const std::vector<int> missing = Product::DifficultyConfig::LevelsWithoutConstructs(
        static_cast<int>(levels.levels.size()), constructs);
    if (missing.empty()) return;
    // Levels count from 1 but the JSON list from 0: level 3 without a construct is reported at
    // levels[2]. Only the first missing level is named, so a file with several gaps fails again
    // after one is filled.
    const int level = missing.front();
    RenderJson::Fail(RenderJson::Path(RenderJson::Path(levelsFile + ": ", "levels"),
                                      static_cast<std::size_t>(level - 1)),
                     "level " + std::to_string(level) + " has no construct in " + constructsFile +
                         " (none has it between its minLevel and maxLevel)");
}

// The link is weaponConfigName, not the shop's comZelkorGame suffix. It is checked one way only: a
// weapon in the weapons table that the shop does not sell passes.
void ContentCheck::ShopWeaponsHaveSettings(const Product::GameShop& shop,
                                           const std::string& shopWeaponsFile,
                                           const Product::WeaponsConfig& weapons,
                                           const std::string& weaponsFile) {
    RequireKnownNames(shop.weapons, &Product::GameShop::WeaponConfig::weaponConfigName,
                      "weaponConfigName", shopWeaponsFile, weapons._weaponTypes, "a weapon",
                      weaponsFile);
}

void ContentCheck::StarterPackItemsAreSold(const Product::InAppPurchase::GameIAP& store,
                                           const std::string& starterPackFile,
                                           const Product::GameShop& shop) {
    // Each lookup lambda has a type of its own, so `sells` is an auto parameter and one loop
    // serves both lists. An empty list passes, and a bad second suffix is reported at index 1 of
    // its key.
    auto require = [&](const std::vector<std::string>& suffixes, const char* key, auto sells,
                       const char* kind) {
        for (std::size_t i = 0; i < suffixes.size(); ++i) {
            if (sells(suffixes[i])) continue;
            RenderJson::Fail(RenderJson::Path(RenderJson::Path(starterPackFile + ": ", key), i),
                             "\"" + suffixes[i] + "\" is not " + kind + " the shop sells");
        }
    };
    // Guns are looked up among the weapons only, so a suit's suffix listed here fails. They are
    // checked before the suits, so when both lists have a bad entry the gun is the one reported.
    require(store.STARTER_PACK_GUNS_COMZELKORGAME, "STARTER_PACK_GUNS_COMZELKORGAME",
            [&](const std::string& suffix) {
                return std::any_of(shop.weapons.begin(), shop.weapons.end(),
                                   [&](const auto& weapon) { return weapon.comZelkorGame == suffix; });
            },
            "a weapon");
    require(store.STARTER_PACK_SUITS_COMZELKORGAME, "STARTER_PACK_SUITS_COMZELKORGAME",
            [&](const std::string& suffix) {
                return std::any_of(shop.suits.begin(), shop.suits.end(),
                                   [&](const auto& suit) { return suit.comZelkorGame == suffix; });
            },
            "a suit");
}

// The weapons table is the list being checked here, whereas in ShopWeaponsHaveSettings it is the
// list searched. Every weapon in it needs a known bullet, including those the shop does not sell.
void ContentCheck::WeaponsFireKnownBullets(const Product::WeaponsConfig& weapons,
                                           const std::string& weaponsFile,
                                           const Product::BulletsConfig& bullets,
                                           const std::string& bulletsFile) {
    RequireKnownNames(weapons._weaponTypes, &Product::Weapon::bullet, "bullet", weaponsFile,
                      bullets._bulletTypes, "a bullet", bulletsFile);
}

}  // namespace Content
