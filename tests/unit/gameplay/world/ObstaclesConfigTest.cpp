/*
 * Checks the obstacle settings in two ways. The fixture loads the tables that come with the game,
 * and its tests look for gaps and contradictions between settings, pictures, levels and
 * constructs. The plain tests feed short JSON texts to a table that read no assets and compare the
 * error with the file and field it should name. Both go through static state: the current
 * ObstaclesConfig instance, the lookup by type built from its lists, and the construct lists in
 * DifficultyConfig. That state outlives a single test, so it has to be reset, and the lookup must
 * also be reset after a list is changed by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ObstaclesTestSupport.h"
#include "content/ContentCheck.h"
#include "gameplay/world/ObstaclePlaceholder.h"
#include "platform/core/Exceptions.h"
#include "platform/storage/Assets.h"
#include "utils/EnumUtils.h"

using namespace ObstacleTesting;
using Product::DifficultyConfig;
using Product::LevelsConfig;

namespace {

// The built-in tables: levels, difficulty and the obstacle table read from assets/.
class ObstaclesConfigAssetsTest : public WorldTesting::WorldTest {
protected:
    // The level is set first, then levels and difficulty are added before the obstacle table, so
    // both are already there when the table loads its constructs.
    ObstaclesConfigAssetsTest() {
        state->CurrentLevel = 1;
        Thing("Levels")->AddComponent<LevelsConfig>();
        Thing("Difficulty")->AddComponent<DifficultyConfig>();
        table = &Thing("Obstacles")->AddComponent<ObstaclesConfig>();
    }
    // These containers are static and would carry this test's constructs and settings into the
    // next one. The body runs before the members are destroyed, so the game state still exists
    // while they are emptied.
    ~ObstaclesConfigAssetsTest() override {
        DifficultyConfig::obstacleConstructs.clear();
        DifficultyConfig::constructsInLevel.clear();
        ObstaclesConfig::ResetTable();
    }
    // Created by the member initialiser, which runs before the constructor body, so the body can
    // already set the level on it.
    std::shared_ptr<Zelkor::GameState> state = Zelkor::GameState::Create();
    ObstaclesConfig* table = nullptr;
};

// None and Everything are left out because they do not stand for one kind of obstacle and have no
// settings of their own.
std::vector<ObstacleType> EveryType() {
    std::vector<ObstacleType> types;
    for (ObstacleType t : Zelkor::Utils::EnumUtils::EnumValues<ObstacleType>()) {
        if (t != ObstacleType::None && t != ObstacleType::Everything) types.push_back(t);
    }
    return types;
}

// Used for trace and failure messages only, so a value without a name gives "?" instead of failing
// the test.
std::string Name(ObstacleType type) {
    for (const auto& entry : Zelkor::Utils::EnumNames<ObstacleType>::entries) {
        if (entry.first == type) return std::string(entry.second);
    }
    return "?";
}

}  // namespace

TEST_F(ObstaclesConfigAssetsTest, EveryTypeHasSettingsOfItsKind) {
    EXPECT_EQ(ObstaclesConfig::instance, table);
    const auto types = EveryType();
    // A new obstacle type changes this number. It then also needs settings of the right kind and a
    // place in at least one construct, or other tests here fail.
    EXPECT_EQ(types.size(), 31u);
    for (ObstacleType type : types) {
        SCOPED_TRACE(Name(type));
        // Find gives null for a type without settings, while Get throws; the last two checks of
        // this test show both.
        Product::ObstaclesConfigBase* settings = ObstaclesConfig::Find(type);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->type, type);
        EXPECT_GE(settings->hp, 1);
        if (Product::Gameplay::ObstaclePlaceholder::IsCreature(type)) {
            // The casts show that a type's settings come from the list for its kind. Code that
            // casts the settings of a creature type to Creature::Config relies on this.
            EXPECT_NE(dynamic_cast<Creature::Config*>(settings), nullptr);
        } else if (Product::Gameplay::ObstaclePlaceholder::IsSunstone(type)) {
            EXPECT_NE(dynamic_cast<Sunstone::Config*>(settings), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<Obstacle::Config*>(settings), nullptr);
        }
    }
    EXPECT_EQ(ObstaclesConfig::Find(ObstacleType::None), nullptr);
    EXPECT_THROW(ObstaclesConfig::Get(ObstacleType::Everything), Platform::KeyNotFoundException);
}

TEST_F(ObstaclesConfigAssetsTest, TheSettingsSuitTheirKinds) {
    // An exploding wheel explodes; the bouncy ones bounce; fixed ones do not fall.
    EXPECT_TRUE(ObstaclesConfig::Get(ObstacleType::ExplodingWheel).explosion.HasEffect());
    // The box is the counterexample: without it, HasEffect returning true for everything would
    // pass.
    EXPECT_FALSE(ObstaclesConfig::Get(ObstacleType::Box).explosion.HasEffect());
    auto& bouncy = dynamic_cast<Obstacle::Config&>(ObstaclesConfig::Get(ObstacleType::BouncyWheel));
    EXPECT_GT(bouncy.circleCollider1.material.bounciness, 0.5f);
    auto& spring = dynamic_cast<Obstacle::Config&>(ObstaclesConfig::Get(ObstacleType::SpringPlank));
    EXPECT_GT(spring.boxCollider1.material.bounciness, 0.5f);
    for (ObstacleType fixed :
         {ObstacleType::FixedPlank, ObstacleType::FixedBox, ObstacleType::FixedSmallBox,
          ObstacleType::FixedLargePlank, ObstacleType::InertPillarSmall,
          ObstacleType::InertPillarMedium, ObstacleType::InertPillarLarge}) {
        SCOPED_TRACE(Name(fixed));
        // A kinematic body is not moved by gravity or by contacts, which keeps these pieces where
        // a construct puts them.
        EXPECT_TRUE(dynamic_cast<Obstacle::Config&>(ObstaclesConfig::Get(fixed)).body.isKinematic);
    }
    // Small obstacles can be jumped; pillars need a climb.
    for (ObstacleType small : {ObstacleType::GummySmallObstacle, ObstacleType::SteakSmallObstacle,
                               ObstacleType::StoneSmallObstacle, ObstacleType::WoodSmallObstacle}) {
        SCOPED_TRACE(Name(small));
        EXPECT_LT(dynamic_cast<Obstacle::Config&>(ObstaclesConfig::Get(small)).boxCollider1.size.y,
                  0.6f);
    }
    EXPECT_GE(dynamic_cast<Obstacle::Config&>(ObstaclesConfig::Get(ObstacleType::InertPillarLarge))
                  .boxCollider1.size.y,
              1.5f);
    auto& gem = dynamic_cast<Sunstone::Config&>(ObstaclesConfig::Get(ObstacleType::Sunstone));
    auto& bigGem = dynamic_cast<Sunstone::Config&>(ObstaclesConfig::Get(ObstacleType::BigSunstone));
    EXPECT_GT(gem.value, 0);
    EXPECT_GT(bigGem.value, gem.value);
    auto& creature = dynamic_cast<Creature::Config&>(ObstaclesConfig::Get(ObstacleType::Creature));
    auto& big = dynamic_cast<Creature::Config&>(ObstaclesConfig::Get(ObstacleType::BigCreature));
    EXPECT_EQ(creature.skin, "Creature");
    EXPECT_EQ(big.skin, "BigCreature");
    EXPECT_GT(big.hp, creature.hp);
    // The shared skeleton, once among the assets, has both skins and every animation played.
    if (Platform::Assets::Find("skeletons/creature.json")) {
        for (const Creature::Config* config : {&creature, &big}) {
            ASSERT_NE(config->skeletonData, nullptr);
            // Both creatures must point to the same skeleton object, not to two equal copies.
            EXPECT_EQ(config->skeletonData, creature.skeletonData);
            EXPECT_NE(config->skeletonData->FindSkin(config->skin), nullptr);
        }
        for (const char* animation : {"Fall", "Walk", "Sit", "ShotDie", "SunDie", "HandsHit",
                                      "HandsCarry", "HandsPush", "HandsPanic", "HandsSit"}) {
            EXPECT_NE(creature.skeletonData->FindAnimation(animation), nullptr) << animation;
        }
    }
}

TEST_F(ObstaclesConfigAssetsTest, EveryPictureMatchesItsColliderAndTheLookChangesWithTheLevels) {
    int changingLooks = 0;
    for (const Obstacle::Config& config : table->obstacles) {
        SCOPED_TRACE(Name(config.type));
        ASSERT_FALSE(config.graphics.empty());
        // Works out the width and height the collider covers. The first active kind in the order
        // box, circle, polygon is taken, so for an obstacle with several active colliders the
        // picture is compared with that one alone.
        Platform::Vector2 size;
        if (config.boxCollider1.isActive) {
            size = config.boxCollider1.size;
        } else if (config.circleCollider1.isActive) {
            // A circle is compared by its diameter: a radius of 0.5 needs a picture of 1 by 1.
            size = {config.circleCollider1.radius * 2, config.circleCollider1.radius * 2};
        } else {
            ASSERT_TRUE(config.polygonCollider1.isActive);
            // The corners start far beyond any real point and the wrong way round, so the first
            // point sets both of them. Points (0, 0), (2, 0) and (1, 1) end with lo (0, 0) and hi
            // (2, 1), a size of 2 by 1.
            Platform::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (Platform::Vector2 p : config.polygonCollider1.points) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            size = hi - lo;
        }
        for (const Obstacle::Graphics& look : config.graphics) {
            ASSERT_NE(look.image, nullptr);
            // The outline may stick out by half its width at most.
            EXPECT_NEAR(look.image->size().x, size.x, 0.06f);
            EXPECT_NEAR(look.image->size().y, size.y, 0.06f);
            // Overrides may be fewer than the breakdown effects but not more, since an extra one
            // would have no effect to override.
            EXPECT_LE(look.breakdownOverrides.size(), config.breakdownEffects.size());
        }
        // Exactly three looks count as changing with the levels. Obstacles with another number of
        // pictures are allowed, as long as at least 20 have three.
        if (config.graphics.size() == 3) ++changingLooks;
        for (const auto& effect : config.breakdownEffects) EXPECT_LE(effect.poolIndex, 2);
    }
    EXPECT_GE(changingLooks, 20);
}

TEST_F(ObstaclesConfigAssetsTest, ConstructsCoverEveryTypeAndLevelAndComeEasiestFirst) {
    ASSERT_GE(table->constructs.size(), 30u);
    // The sizes are asserted before the loop because it indexes both lists with the same i.
    ASSERT_EQ(DifficultyConfig::obstacleConstructs.size(), table->constructs.size());
    for (std::size_t i = 0; i < table->constructs.size(); ++i) {
        // The elements are pointers, so this asks for the same construct objects in the same
        // order, not merely equal ones.
        EXPECT_EQ(DifficultyConfig::obstacleConstructs[i], table->constructs[i]);
    }
    // The check the game runs at load: every level has a construct.
    EXPECT_NO_THROW(Content::ContentCheck::LevelsHaveConstructs(*LevelsConfig::instance,
                                                                LevelsConfig::LEVELS_ASSET, *table,
                                                                ObstaclesConfig::CONSTRUCTS_ASSET));

    std::set<ObstacleType> used;
    int withSunstones = 0;
    // Starting at 0 also rules out a negative difficulty for the first construct. Equal neighbours
    // are fine; only a step down fails.
    int previous = 0;
    std::set<int> difficulties;
    for (const auto& construct : table->constructs) {
        SCOPED_TRACE(construct->name);
        EXPECT_GE(construct->difficulty, previous);
        previous = construct->difficulty;
        difficulties.insert(construct->difficulty);
        EXPECT_GT(construct->halfWidth, 0);
        bool gems = false;
        for (const auto& placeholder : construct->obstacles) {
            used.insert(placeholder.type);
            EXPECT_NE(ObstaclesConfig::Find(placeholder.type), nullptr);
            // Positions are relative to the middle of the construct, so with a halfWidth of 2 an
            // obstacle may stand anywhere from -2 to 2. Only its position is held to this, not its
            // full width.
            EXPECT_LE(std::fabs(placeholder.position.x), construct->halfWidth);
            EXPECT_GE(placeholder.position.y, 0);
            gems = gems || Product::Gameplay::ObstaclePlaceholder::IsSunstone(placeholder.type);
        }
        // Counts constructs rather than gems: one with five sunstones still adds 1.
        withSunstones += gems ? 1 : 0;
    }
    // A type that no construct uses would have settings but could not turn up through the
    // constructs, so each one must appear at least once. The set makes the count 0 or 1 however
    // often a type is used.
    for (ObstacleType type : EveryType()) {
        EXPECT_EQ(used.count(type), 1u) << Name(type) << " is used by no construct";
    }
    EXPECT_GE(withSunstones, 25);
    EXPECT_GE(difficulties.size(), 10u);

    // Each level offers several constructs, and later levels reach harder ones.
    const int levels = LevelsConfig::LevelCount();
    EXPECT_EQ(levels, 12);
    // Below any difficulty, so the first level passes even if its hardest construct has difficulty
    // 0.
    int lastHardest = -1;
    for (int level = 1; level <= levels; ++level) {
        int count = 0, hardest = 0;
        for (const auto& construct : table->constructs) {
            // Both ends belong to the range: a construct with minLevel 2 and maxLevel 4 counts for
            // levels 2, 3 and 4.
            if (construct->minLevel <= level && level <= construct->maxLevel) {
                ++count;
                hardest = std::max(hardest, construct->difficulty);
            }
        }
        EXPECT_GE(count, 8) << "level " << level;
        // The hardest construct may stay as hard from one level to the next but may not get
        // easier. Retiring a hard construct by lowering its maxLevel can therefore fail here at
        // the level after it.
        EXPECT_GE(hardest, lastHardest) << "level " << level;
        lastHardest = hardest;
    }
}

TEST_F(ObstaclesConfigAssetsTest,
       TheTableIsBuiltCreaturesThenObstaclesThenSunstonesALaterEntryWinning) {
    // Carries a creature's type in the obstacles list, so two entries claim the same key and the
    // order in which the lists are read decides between them.
    Obstacle::Config impostor;
    impostor.type = ObstacleType::Creature;
    impostor.hp = 999;
    table->obstacles.push_back(impostor);
    // The lookup is built from the lists when it is next needed, so it has to be dropped after the
    // push_back. The push may also have moved the vector's elements, and the lookup points
    // straight into them.
    ObstaclesConfig::ResetTable();
    EXPECT_EQ(ObstaclesConfig::Get(ObstacleType::Creature).hp, 999);
    // Compares addresses: the lookup refers to the entry in the list and does not hold a copy.
    // Changing that entry's fields is therefore seen by Get without a reset.
    EXPECT_EQ(&ObstaclesConfig::Get(ObstacleType::Creature), &table->obstacles.back());
}

// Runs without the fixture, so there is no instance to build from. The lookup must come out empty,
// and Get must throw its usual error instead of following a null pointer.
TEST(ObstaclesConfig, WithoutATableNoTypeCanBeFound) {
    ObstaclesConfig::ResetTable();
    ASSERT_EQ(ObstaclesConfig::instance, nullptr);
    EXPECT_TRUE(ObstaclesConfig::obstaclesConfig().empty());
    EXPECT_THROW(ObstaclesConfig::Get(ObstacleType::Box), Platform::KeyNotFoundException);
}

namespace {

struct BadFile {
    const char* name;
    const char* text;
    const char* message;
};

// A correct entry that is placed in front of each bad one. It puts the bad entry at index 1, which
// shows that messages carry the real index, and it gives the duplicate case a first Box to clash
// with.
const char* const kGoodBox =
    R"({"type": "Box", "boxCollider1": {"size": [1, 1]}, "graphics": [{"image": {"type": "box", "center": [0, 0], "size": [1, 1], "color": "#ffffff"}}]})";

// A table that read no assets.
ObstaclesConfig& EmptyTable() {
    // The object is inactive while the component is added, which leaves time to clear both asset
    // names before activation would load them. Callers create a Platform::Runtime first, and the
    // returned reference is only good while that runtime lives.
    Platform::GameObject* object = Platform::GameObject::Create("t");
    object->SetActive(false);
    ObstaclesConfig& table = object->AddComponent<ObstaclesConfig>();
    table.obstaclesAsset.clear();
    table.constructsAsset.clear();
    object->SetActive(true);
    return table;
}

// The entry is pasted in as raw JSON, so it must be a complete object. Errors in it are reported
// as obstacles[1].
std::string Obstacles(const std::string& entry) {
    return R"({"obstacles": [)" + std::string(kGoodBox) + ", " + entry + "]}";
}

}  // namespace

TEST(ObstaclesConfig, BadObstacleFilesNameTheFileAndTheField) {
    // Correct graphics shared by the wheel cases, so that the fault under test is the only one and
    // no message about a picture gets in its way.
    const std::string wheel =
        R"("graphics": [{"image": {"type": "circle", "center": [0, 0], "radius": 0.5, "color": "#ffffff"}}])";
    // Each pair is a text and a fragment its error must contain. Where only a field path is given,
    // the wording after it is free to change. The sunstone and creature cases do not use
    // Obstacles(), so their bad entry is at index 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "t.json"},
        {"[]", "t.json: expected an object"},
        {R"({"obstacle": []})", "obstacle"},
        {Obstacles(R"({"type": "Whee1", "circleCollider1": {"radius": 1}, )" + wheel + "}"),
         "obstacles[1].type: \"Whee1\" is not an obstacle type"},
        {Obstacles(R"({"type": "Box", "circleCollider1": {"radius": 1}, )" + wheel + "}"),
         "obstacles[1].type: Box is listed twice"},
        {Obstacles(R"({"type": "Creature", "circleCollider1": {"radius": 1}, )" + wheel + "}"),
         "obstacles[1].type: Creature does not belong in obstacles"},
        {Obstacles(R"({"type": "Everything", "circleCollider1": {"radius": 1}, )" + wheel + "}"),
         "obstacles[1].type"},
        {Obstacles(R"({"type": "Wheel", "hp": 0, "circleCollider1": {"radius": 1}, )" + wheel +
                   "}"),
         "obstacles[1].hp: must be at least 1"},
        {Obstacles(R"({"type": "Wheel", "circleCollider1": {"radius": -1}, )" + wheel + "}"),
         "obstacles[1].circleCollider1.radius: must be above 0"},
        {Obstacles(R"({"type": "Wheel", "circleCollider1": {"radius": 1, "material": "ice"}, )" +
                   wheel + "}"),
         "obstacles[1].circleCollider1.material: no material named \"ice\""},
        {Obstacles(R"({"type": "Wheel", )" + wheel + "}"),
         "obstacles[1]: needs an active collider"},
        {Obstacles(R"({"type": "Wheel", "circleCollider1": {"radius": 1}, "graphics": []})"),
         "obstacles[1].graphics: needs at least one picture"},
        {Obstacles(
             R"({"type": "Wheel", "circleCollider1": {"radius": 1}, "graphics": [{"image": {"type": "star"}}]})"),
         "obstacles[1].graphics[0].image"},
        {Obstacles(R"({"type": "Wheel", "circleCollider1": {"radius": 1}, "explosion": "boom", )" +
                   wheel + "}"),
         "obstacles[1].explosion: no explosion named \"boom\""},
        {Obstacles(
             R"({"type": "Wheel", "circleCollider1": {"radius": 1}, "explosion": {"pushForce": -1}, )" +
             wheel + "}"),
         "obstacles[1].explosion.pushForce"},
        {Obstacles(
             R"({"type": "Wheel", "circleCollider1": {"radius": 1}, "breakdownEffects": [{"poolIndex": -1}], )" +
             wheel + "}"),
         "obstacles[1].breakdownEffects[0].poolIndex: must not be negative"},
        {Obstacles(
             R"({"type": "Wheel", "circleCollider1": {"radius": 1}, "breakdownEffects": [{"colour": "#fff"}], )" +
             wheel + "}"),
         "obstacles[1].breakdownEffects[0].colour"},
        {Obstacles(R"({"type": "Wheel", "circleCollider1": {"radius": 1}, "body": {"mass": 0}, )" +
                   wheel + "}"),
         "obstacles[1].body.mass: must be above 0"},
        {Obstacles(R"({"type": "Wheel", "polygonCollider1": {"points": [[0, 0], [1, 0]]}, )" +
                   wheel + "}"),
         "obstacles[1].polygonCollider1.points: needs at least 3 points"},
        {R"({"sunstones": [{"type": "Sunstone", "boxCollider1": {"size": [1, 1]}}]})",
         "sunstones[0].value: missing"},
        {R"({"sunstones": [{"type": "Sunstone", "boxCollider1": {"size": [1, 1]}, "value": -3}]})",
         "sunstones[0].value: must not be negative"},
        {R"({"sunstones": [{"type": "Box", "boxCollider1": {"size": [1, 1]}, "value": 3}]})",
         "sunstones[0].type: Box does not belong in sunstones"},
        {R"({"creatures": [{"type": "Creature"}]})", "creatures[0]"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // A new runtime for each case, declared before the table that lives in it, so no case sees
        // the objects of the one before.
        Platform::Runtime runtime;
        ObstaclesConfig& table = EmptyTable();
        try {
            // The second argument is only the name used in messages; the content comes from the
            // text, and no file t.json is opened.
            table.LoadObstacles(text, "t.json");
            ADD_FAILURE() << "no error";
        } catch (const Platform::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("t.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        // Most cases begin with a correct Box, so an empty list shows that a load that fails part
        // way keeps none of the entries it had already read.
        EXPECT_TRUE(table.obstacles.empty());
    }
}

TEST(ObstaclesConfig,
     ACreatureWithAnUnknownSkinOfItsSkeletonIsRefusedAndAMissingSkeletonLeavesNone) {
    Platform::Runtime runtime;
    ObstaclesConfig& table = EmptyTable();
    // SKIN and PATH are markers that the helper below replaces. The search respects case, so the
    // keys "skin" and "skeleton" are left alone.
    const std::string creature = R"({"creatures": [{"type": "Creature",
        "groundCheckPosition": [0, 0], "pushCheckPosition": [0, 0], "carryCheckPosition": [0, 0],
        "runningForce": [1, 0], "dyingImpulse": [0, 1], "maxRunningSpeed": 2, "skin": "SKIN",
        "skeleton": "PATH"}]})";
    auto with = [&](const std::string& skin, const std::string& path) {
        std::string text = creature;
        text.replace(text.find("SKIN"), 4, skin);
        text.replace(text.find("PATH"), 4, path);
        return text;
    };
    // A skeleton that cannot be found is no error: the creature is loaded with its other settings
    // and a null skeletonData, so users of that field must expect null. The skin cannot be checked
    // in this case.
    table.LoadObstacles(with("Creature", "skeletons/none-such.json"), "c.json");
    ASSERT_EQ(table.creatures.size(), 1u);
    EXPECT_EQ(table.creatures[0].skeletonData, nullptr);
    // An unknown skin can only be shown with a skeleton that exists, so this half runs only where
    // the sample is among the assets.
    if (Platform::Assets::Find("skeletons/sample.json")) {
        try {
            table.LoadObstacles(with("Purple", "skeletons/sample.json"), "c.json");
            ADD_FAILURE() << "no error";
        } catch (const Platform::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("c.json: creatures[0].skin"), std::string::npos)
                << e.what();
        }
    }
}

TEST(ObstaclesConfig, BadConstructFilesNameTheFileAndTheField) {
    // Where order or uniqueness is the rule, the error names the later construct: difficulty 3
    // followed by 2 is reported at constructs[1]. An unknown key such as "angel" is refused too,
    // so a misspelt setting does not silently fall back to its default.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"constructs": {}})", "k.json: constructs"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "obstacles": []}]})",
         "constructs[0].obstacles: needs at least one obstacle"},
        {R"({"constructs": [{"halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0]}]}]})",
         "constructs[0]"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0]}]},
                            {"name": "a", "halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0]}]}]})",
         "constructs[1].name: \"a\" is used twice"},
        {R"({"constructs": [{"name": "a", "difficulty": 3, "halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0]}]},
                            {"name": "b", "difficulty": 2, "halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0]}]}]})",
         "constructs[1].difficulty"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "minLevel": 4, "maxLevel": 3, "obstacles": [{"type": "Box", "position": [0, 0]}]}]})",
         "constructs[0].maxLevel: must not be below minLevel"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "minLevel": 0, "obstacles": [{"type": "Box", "position": [0, 0]}]}]})",
         "constructs[0].minLevel: must be at least 1"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "obstacles": [{"type": "None", "position": [0, 0]}]}]})",
         "constructs[0].obstacles[0].type: must be a single obstacle type"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "obstacles": [{"type": "Box"}]}]})",
         "constructs[0].obstacles[0]"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0], "scale": -1}]}]})",
         "constructs[0].obstacles[0].scale: must not be negative"},
        {R"({"constructs": [{"name": "a", "halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0], "angel": 3}]}]})",
         "constructs[0].obstacles[0]"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        Platform::Runtime runtime;
        ObstaclesConfig& table = EmptyTable();
        try {
            table.LoadConstructs(text, "k.json");
            ADD_FAILURE() << "no error";
        } catch (const Platform::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        // Also holds for the cases whose first construct is correct, so constructs are taken over
        // all together or not at all.
        EXPECT_TRUE(table.constructs.empty());
    }
}

TEST(ObstaclesConfig, AConstructTypeWithoutSettingsIsNamedWithItsConstruct) {
    Platform::Runtime runtime;
    // The order matters: the obstacles are loaded first, then the constructs, and only then can
    // the types of one be compared with the settings of the other.
    ObstaclesConfig& table = EmptyTable();
    table.LoadObstacles(
        Obstacles(
            R"({"type": "Plank", "boxCollider1": {"size": [2, 0.2]}, "graphics": [{"image": {"type": "box", "center": [0, 0], "size": [2, 0.2], "color": "#ffffff"}}]})"),
        "o.json");
    // Wheel is a real obstacle type, so loading accepts it. What it lacks is an entry among the
    // obstacles above, which hold only Box and Plank.
    table.LoadConstructs(
        R"({"constructs": [{"name": "ok", "halfWidth": 1, "obstacles": [{"type": "Box", "position": [0, 0]}]},
                           {"name": "wheels", "halfWidth": 1, "obstacles": [{"type": "Plank", "position": [0, 0]}, {"type": "Wheel", "position": [1, 0]}]}]})",
        "k.json");
    try {
        // This separate pass finds the gap. The expected indices are 1 and 1 because the construct
        // "ok" and the Plank before the Wheel both have settings.
        table.CheckConstructTypes("k.json");
        ADD_FAILURE() << "no error";
    } catch (const Platform::FormatException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("k.json: constructs[1].obstacles[1].type"), std::string::npos)
            << message;
        EXPECT_NE(message.find("Wheel"), std::string::npos) << message;
        EXPECT_NE(message.find("\"wheels\""), std::string::npos) << message;
    }
}

TEST_F(ObstaclesConfigAssetsTest, TheSunstoneAndSunSkeletonsHaveWhatTheirClassesPlay) {
    // LoadSkeleton gives null when there is no such asset, and the checks are then skipped. The
    // names come from the class's own constants, so renaming one there without changing the
    // skeleton fails here.
    if (auto gem = ObstaclesConfig::LoadSkeleton("skeletons/sunstone.json")) {
        for (const char* skin : {Sunstone::SKIN, Sunstone::BIG_SKIN}) {
            EXPECT_NE(gem->FindSkin(skin), nullptr) << skin;
        }
        for (const char* animation :
             {Sunstone::STAND_ANIMATION, Sunstone::TAKEN_ANIMATION, Sunstone::DIE_ANIMATION}) {
            EXPECT_NE(gem->FindAnimation(animation), nullptr) << animation;
        }
    }
    if (auto sun = ObstaclesConfig::LoadSkeleton("skeletons/sun.json")) {
        EXPECT_NE(sun->FindAnimation("Awake"), nullptr);
        EXPECT_NE(sun->FindAnimation("Die"), nullptr);
        // Each level picks its sun by skin name, so a new or renamed templeSkin in the levels
        // needs a skin of that name in this skeleton.
        for (const LevelsConfig::Level& level : LevelsConfig::instance->levels) {
            EXPECT_NE(sun->FindSkin(level.templeSkin), nullptr) << level.templeSkin;
        }
    }
}
