/*
 * Loads the shipped tables into one struct and runs four cross-file checks over them in a fixed
 * order, the first exception becoming the result string. One test expects the untouched tables to
 * pass; the other damages a single table in memory for each case and compares the whole message.
 * Because checking stops at the first failure, an edit must leave the earlier checks passing or
 * its own message is never reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/ContentCheck.h"
#include "content/AssetText.h"
#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/ObstaclesConfig.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace ContentCheckTesting {

using Content::ContentCheck;

// These paths are also the file names quoted in the expected messages, so changing one means
// changing the messages too.
const char* const kLevels = "levels/levels.json";
const char* const kConstructs = "obstacles/constructs.json";
// This one is only a label for the messages: the shop picks its own files in LoadCatalogueAssets.
// It is a different file from kWeapons, despite the same base name.
const char* const kShopWeapons = "catalogue/weapons.json";
const char* const kWeapons = "weapons/weapons.json";
const char* const kBullets = "weapons/bullets.json";
const char* const kStarterPack = "catalogue/starter_pack.json";

// The main scene's tables read from the built-in assets, on inactive objects as the scene
// reads them (creating the components would publish them).
struct Tables {
    // The object is deactivated before the component is added; in the other order the component
    // would join an active object and be published. Each call makes a separate object.
    template <class T>
    T& Inactive() {
        Platform::GameObject* object = Platform::GameObject::Create("tables");
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Members are initialised before this body runs, so the references declared further down are
    // already bound. A load error is not caught here and ends the test, unlike one raised in
    // Failure().
    Tables() {
        levels.LoadLevelsAsset(kLevels);
        obstacles.LoadObstaclesAsset(obstacles.obstaclesAsset);
        obstacles.LoadConstructsAsset(kConstructs);
        weapons.LoadWeaponsAsset(kWeapons);
        bullets.LoadBulletsAsset(kBullets);
        shop.LoadCatalogueAssets();
        store.LoadStarterPack(Content::AssetText::Read(kStarterPack), kStarterPack);
    }
    // The message of the first check that fails, or "(passed)".
    std::string Failure() const {
        // The order decides which message is reported when several tables are wrong. Other
        // exception types pass through to the test.
        try {
            ContentCheck::LevelsHaveConstructs(levels, kLevels, obstacles, kConstructs);
            ContentCheck::ShopWeaponsHaveSettings(shop, kShopWeapons, weapons, kWeapons);
            ContentCheck::WeaponsFireKnownBullets(weapons, kWeapons, bullets, kBullets);
            ContentCheck::StarterPackItemsAreSold(store, kStarterPack, shop);
        } catch (const Platform::FormatException& failure) {
            return failure.what();
        }
        return "(passed)";
    }

    // Must stay the first member: members are initialised in declaration order, and the
    // initialisers below create game objects that need a runtime.
    Platform::Runtime runtime;
    Product::LevelsConfig& levels = Inactive<Product::LevelsConfig>();
    Product::ObstaclesConfig& obstacles = Inactive<Product::ObstaclesConfig>();
    Product::WeaponsConfig& weapons = Inactive<Product::WeaponsConfig>();
    Product::BulletsConfig& bullets = Inactive<Product::BulletsConfig>();
    Product::GameShop& shop = Inactive<Product::GameShop>();
    Product::InAppPurchase::GameIAP& store = Inactive<Product::InAppPurchase::GameIAP>();
};

TEST(ContentCheckTest, TheShippedContentPassesTheLoadChecks) {
    const Tables tables;
    // Keeps the pass below from being an empty one, since a level check over no levels would have
    // nothing to refuse. The levels[11] case of the next test relies on the same count.
    ASSERT_EQ(tables.levels.levels.size(), 12u);
    EXPECT_EQ(tables.Failure(), "(passed)");
}

TEST(ContentCheckTest, WhatOneFileNamesAndAnotherLacksIsNamedWithTheFileAndTheEntry) {
    struct Case {
        const char* what;
        // Runs after the tables are loaded and before the checks, so it changes memory only and
        // the assets stay as shipped.
        std::function<void(Tables&)> edit;
        std::string message;
    };
    // Entry indexes count from 0, so level 1 is levels[0] and level 12 is levels[11]. Capping
    // maxLevel with min turns 20 into 11 but leaves 5 alone, so only level 12 loses its
    // constructs. The appended "laser" is reported at index 2 because the shipped pack already
    // holds two guns, while the suit list is replaced outright and reports index 0.
    const Case cases[] = {
        {"no construct starts at level 1",
         [](Tables& t) {
             std::erase_if(t.obstacles.constructs, [](const auto& c) { return c->minLevel <= 1; });
         },
         "levels/levels.json: levels[0]: level 1 has no construct in obstacles/constructs.json "
         "(none has it between its minLevel and maxLevel)"},
        {"every construct ends before the last level",
         [](Tables& t) {
             for (auto& construct : t.obstacles.constructs) {
                 construct->maxLevel = std::min(construct->maxLevel, 11);
             }
         },
         "levels/levels.json: levels[11]: level 12 has no construct in obstacles/constructs.json "
         "(none has it between its minLevel and maxLevel)"},
        {"a shop weapon without settings",
         [](Tables& t) { t.shop.weapons.at(2).weaponConfigName = "laser"; },
         "catalogue/weapons.json: weapons[2].weaponConfigName: \"laser\" is not a weapon of "
         "weapons/weapons.json"},
        {"a weapon firing an unknown bullet",
         [](Tables& t) { t.weapons._weaponTypes.at(1).bullet = "plasma"; },
         "weapons/weapons.json: weapons[1].bullet: \"plasma\" is not a bullet of "
         "weapons/bullets.json"},
        {"a starter pack weapon the shop does not sell",
         [](Tables& t) { t.store.STARTER_PACK_GUNS_COMZELKORGAME.push_back("laser"); },
         "catalogue/starter_pack.json: STARTER_PACK_GUNS_COMZELKORGAME[2]: \"laser\" is not a "
         "weapon the shop sells"},
        {"a starter pack suit that is a weapon",
         [](Tables& t) { t.store.STARTER_PACK_SUITS_COMZELKORGAME = {"tripleshot"}; },
         "catalogue/starter_pack.json: STARTER_PACK_SUITS_COMZELKORGAME[0]: \"tripleshot\" is "
         "not a suit the shop sells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so one edit cannot carry over into the next; the previous
        // tables and their runtime are gone by then.
        Tables tables;
        c.edit(tables);
        // The whole message is compared, so a change of wording in a check has to be repeated in
        // the cases.
        EXPECT_EQ(tables.Failure(), c.message);
    }
}

}  // namespace ContentCheckTesting
