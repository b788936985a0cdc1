/*
 * Checks how the weapon table is filled and what it refuses. The table lives in static members of
 * WeaponsConfig, so a test creates the component and then reads the result through the class, not
 * the object. One test loads the built-in assets and matches them against the shop and the
 * bullets, one publishes lists set on the component, and one feeds malformed JSON straight to
 * LoadWeapons. Because the statics outlive the component, the fixture empties them after each
 * test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WorldTestSupport.h"
#include "content/ContentCheck.h"
#include "economy/GameShop.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/core/Exceptions.h"

using Product::WeaponsConfig;

namespace {

class WeaponsConfigTest : public WorldTesting::WorldTest {
protected:
    // GoogleTest builds a new fixture for each test, but the static tables survive it; without
    // this, entries from one test would still be there in the next.
    ~WeaponsConfigTest() override {
        WeaponsConfig::weaponTypes.clear();
        WeaponsConfig::weaponSlotNames.clear();
    }
    // A table created from the built-in assets.
    WeaponsConfig& Table() { return Thing("Weapons")->AddComponent<WeaponsConfig>(); }
    // Returns the message LoadWeapons throws for this text. The object stays inactive so that the
    // direct call is the load under test. An exception of another type is not caught here and ends
    // the whole test, skipping the remaining cases.
    std::string FailureOf(const std::string& text) {
        WeaponsConfig& config = Inactive("Weapons")->AddComponent<WeaponsConfig>();
        try {
            config.LoadWeapons(text, "weapons/weapons.json");
        } catch (const Platform::FormatException& failure) {
            return failure.what();
        }
        // ADD_FAILURE rather than FAIL, which returns without a value and so cannot be used in a
        // function returning a string.
        ADD_FAILURE() << "no FormatException";
        return {};
    }
};

TEST_F(WeaponsConfigTest, TheBuiltInTableHasTheSevenWeaponsOfTheShopInTheirSlots) {
    const WeaponsConfig& table = Table();
    EXPECT_EQ(
        WeaponsConfig::weaponSlotNames,
        (std::vector<std::string>{"weapon_blaster", "weapon_triple", "weapon_scatter",
                                  "weapon_rapid", "weapon_disc", "weapon_bomb", "weapon_cannon"}));
    ASSERT_EQ(WeaponsConfig::weaponTypes.size(), 7u);

    // Every shop weapon has its gameplay entry, and every entry fires a known bullet from a
    // slot of its own name.
    Thing("Shop")->AddComponent<Product::GameShop>();
    const auto& bulletTable = Thing("Bullets")->AddComponent<Product::BulletsConfig>();
    std::set<std::string> shopNames;
    for (int i = 0; i < Product::GameShop::weaponsConfig.Count(); ++i) {
        const std::string& id = Product::GameShop::weaponsConfig.GetAt(i);
        // Collected by weaponConfigName, not by shop id, since that is the name the weapon table
        // is keyed by.
        shopNames.insert(Product::GameShop::weaponsConfig.Get(id).weaponConfigName);
    }
    std::set<std::string> tableNames;
    std::set<std::string> bullets;
    for (const auto& [name, weapon] : WeaponsConfig::weaponTypes) {
        SCOPED_TRACE(name);
        tableNames.insert(name);
        EXPECT_EQ(weapon.name, name);
        EXPECT_EQ(weapon.slotName, "weapon_" + name);
        EXPECT_NE(weapon.shotSound.clip, nullptr);
        bullets.insert(weapon.bullet);
    }
    EXPECT_EQ(tableNames, shopNames);
    // The check the game runs at load: every weapon fires a known bullet.
    EXPECT_NO_THROW(Content::ContentCheck::WeaponsFireKnownBullets(
        table, WeaponsConfig::WEAPONS_ASSET, bulletTable, Product::BulletsConfig::BULLETS_ASSET));
    // A set drops repeats: if two of the seven weapons shared a bullet, the size would be 6.
    EXPECT_EQ(bullets.size(), 7u) << "every weapon fires a bullet of its own";
    // The fixture's destructor clears only the weapon tables, so the static bullet table has to be
    // emptied here.
    Product::BulletsConfig::bulletTypes.clear();
}

TEST_F(WeaponsConfigTest, TheListsSetOnTheComponentArePublishedALaterNameWins) {
    WeaponsConfig& config = Inactive("Weapons")->AddComponent<WeaponsConfig>();
    // With no asset named, activation publishes the two lists set below.
    config.weaponsAsset.clear();
    config._weaponSlotNames = {"a", "b"};
    Product::Weapon first;
    first.name = "gun";
    first.slotName = "a";
    first.bullet = "one";
    // The copy keeps the name "gun", so both entries compete for one key and differ only in slot
    // and bullet.
    Product::Weapon second = first;
    second.slotName = "b";
    second.bullet = "two";
    config._weaponTypes = {first, second};
    config.gameObject().SetActive(true);
    EXPECT_EQ(WeaponsConfig::weaponSlotNames, (std::vector<std::string>{"a", "b"}));
    // Two entries went in and one is left, holding the second's bullet. A repeated name is
    // accepted here, while the same repeat in a file is refused.
    ASSERT_EQ(WeaponsConfig::weaponTypes.size(), 1u);
    EXPECT_EQ(WeaponsConfig::GetWeapon("gun").bullet, "two");
    EXPECT_THROW(WeaponsConfig::GetWeapon("cannon"), Platform::KeyNotFoundException);
}

TEST_F(WeaponsConfigTest, BadFilesAreRefusedNamingTheFileAndField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The expected texts also pin the order of the checks. Several cases have an empty weapons
    // list as well, yet a repeated slot name or the unknown field "extra" is reported first. For
    // "[" only the file name is expected, leaving the parser's wording free.
    const Case cases[] = {
        {"[", "weapons/weapons.json"},
        {R"([])", "weapons/weapons.json: expected an object"},
        {R"({"weapons": []})", "weapons/weapons.json: weaponSlotNames: missing"},
        {R"({"weaponSlotNames": [], "weapons": []})",
         "weapons/weapons.json: weaponSlotNames: needs at least one slot name"},
        {R"({"weaponSlotNames": ["a", "a"], "weapons": []})",
         "weapons/weapons.json: weaponSlotNames[1]: \"a\" is listed twice"},
        {R"({"weaponSlotNames": ["a"], "weapons": []})",
         "weapons/weapons.json: weapons: needs at least one weapon"},
        {R"({"weaponSlotNames": ["a"], "weapons": [{"name": "gun", "slotName": "b", "bullet": "x", "shotSound": "shot_bullet"}]})",
         "weapons/weapons.json: weapons[0].slotName: \"b\" is not among weaponSlotNames"},
        {R"({"weaponSlotNames": ["a"], "weapons": [{"name": "", "slotName": "a", "bullet": "x", "shotSound": "shot_bullet"}]})",
         "weapons/weapons.json: weapons[0].name: must not be empty"},
        {R"({"weaponSlotNames": ["a"], "weapons": [{"name": "gun", "slotName": "a", "shotSound": "shot_bullet"}]})",
         "weapons/weapons.json: weapons[0].bullet: missing"},
        {R"({"weaponSlotNames": ["a"], "weapons": [{"name": "gun", "slotName": "a", "bullet": "x", "shotSound": "bang"}]})",
         "weapons/weapons.json: weapons[0].shotSound: no usable sound clip \"bang\""},
        {R"({"weaponSlotNames": ["a"], "weapons": [{"name": "gun", "slotName": "a", "bullet": "x", "shotSound": "shot_bullet", "ammo": 3}]})",
         "weapons/weapons.json: weapons[0].ammo: unknown field"},
        {R"({"weaponSlotNames": ["a"], "weapons": [{"name": "gun", "slotName": "a", "bullet": "x", "shotSound": "shot_bullet"}, {"name": "gun", "slotName": "a", "bullet": "y", "shotSound": "shot_bullet"}]})",
         "weapons/weapons.json: weapons[1].name: \"gun\" is listed twice"},
        {R"({"weaponSlotNames": ["a"], "weapons": [], "extra": 1})",
         "weapons/weapons.json: extra: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = FailureOf(c.text);
        // A substring match, so a message may say more than the expected part. An empty result
        // from FailureOf fails here too.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

}  // namespace
