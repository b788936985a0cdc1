#pragma once

#include <string>

namespace Product {
namespace InAppPurchase {
class GameIAP;
}  // namespace InAppPurchase
class BulletsConfig;
class GameShop;
class LevelsConfig;
class ObstaclesConfig;
class WeaponsConfig;
}  // namespace Product

namespace Content {

// What one content file names in another must be there, so that nothing read at load
// fails later when it is played. Run on the tables as read, before their components
// publish them. Each check fails with a Platform::FormatException naming the file and the
// entry of the first problem ("levels/levels.json: levels[0]: level 1 has no construct
// in ..."); the file names are those of AssetText::FileName.
class ContentCheck {
public:
    // Every level of the table has at least one construct in its level range.
    static void LevelsHaveConstructs(const Product::LevelsConfig& levels,
                                     const std::string& levelsFile,
                                     const Product::ObstaclesConfig& obstacles,
                                     const std::string& constructsFile);
    // Every weapon of the shop names a weapon of the weapons table.
    static void ShopWeaponsHaveSettings(const Product::GameShop& shop,
                                        const std::string& shopWeaponsFile,
                                        const Product::WeaponsConfig& weapons,
                                        const std::string& weaponsFile);
    // Every weapon and suit of the starter pack is one the shop sells.
    static void StarterPackItemsAreSold(const Product::InAppPurchase::GameIAP& store,
                                        const std::string& starterPackFile,
                                        const Product::GameShop& shop);
    // Every weapon of the weapons table fires a bullet of the bullets table.
    static void WeaponsFireKnownBullets(const Product::WeaponsConfig& weapons,
                                        const std::string& weaponsFile,
                                        const Product::BulletsConfig& bullets,
                                        const std::string& bulletsFile);
};

}  // namespace Content
