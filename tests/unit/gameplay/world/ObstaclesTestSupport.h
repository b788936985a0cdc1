/*
 * Builds a small, repeatable world for obstacle, creature and sunstone tests, from values written
 * in code. The fixture's constructor registers object templates, fills the level, difficulty and
 * obstacle tables, then makes pools from those templates and hands them to a GameImpl that becomes
 * the global instance. A test borrows objects through Spawn and reads the outcome from probe
 * activations, active counts or an EventLog. The instance, the events and some of the tables are
 * static and outlive a single test, so the destructor resets them.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "collections/GameObjectPool.h"
#include "collections/IPoolable.h"
#include "collections/PoolCollection.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/Creature.h"
#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/Obstacle.h"
#include "gameplay/world/ObstaclesConfig.h"
#include "gameplay/world/OverlapCircleChecker.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/Sunstone.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Shape.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"

namespace ObstacleTesting {

using Product::GameImpl;
using Product::ObstaclesConfig;
using Product::Gameplay::Creature;
using Product::Gameplay::Obstacle;
using Product::Gameplay::ObstacleBase;
using Product::Gameplay::ObstacleType;
using Product::Gameplay::Sunstone;

// A pooled stand-in for explosions and particle effects: records every activation.
class ActivationProbe : public Platform::Component, public Zelkor::Collections::IPoolable {
public:
    // One entry per Activate call, oldest first. Neither Activate nor ReturnSelf clears it, so a
    // probe that is reused keeps the entries of its earlier uses.
    std::vector<std::vector<std::any>> activations;
    int Activate(std::span<const std::any> params) override {
        // Copies the values out, because a span only borrows them and they may be gone once the
        // caller returns.
        activations.emplace_back(params.begin(), params.end());
        return static_cast<int>(params.size());
    }
    // Switches the object off but keeps its record, so a test can still read the activations after
    // the effect has ended.
    void ReturnSelf() override { gameObject().SetActive(false); }
};

// A small skeleton with the skins and animations the creatures and sunstones use.
inline std::shared_ptr<const Platform::SkeletonData> TestSkeleton() {
    // Parsed on the first call and then shared by the creature configs and the sunstone template.
    // Each animation holds one key at angle 0, so no bone moves and only names and durations
    // matter: SunDie lasts 1.0, HandsHit 0.25, the others 0.5. The Hands animations key only the
    // hands bone and the rest only root, so one of each can play together without both writing the
    // same bone.
    static const std::shared_ptr<const Platform::SkeletonData> data =
        Platform::SkeletonLoader::FromText(R"({
  "bones": [{"name": "root"}, {"name": "hands", "parent": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {
    "default": {"body": {"body": {"shape": {"type": "circle", "center": [0, 0.5], "radius": 0.4,
                                            "color": "#ffffff"}}}},
    "Creature": {}, "BigCreature": {}, "Diamond": {}, "BigDiamond": {},
    "sandstone1": {}, "jungle1": {}
  },
  "animations": {
    "Fall": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "Walk": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "Sit": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "ShotDie": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "SunDie": {"duration": 1.0, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "HandsHit": {"duration": 0.25, "bones": {"hands": {"rotate": [{"angle": 0}]}}},
    "HandsCarry": {"duration": 0.5, "bones": {"hands": {"rotate": [{"angle": 0}]}}},
    "HandsPush": {"duration": 0.5, "bones": {"hands": {"rotate": [{"angle": 0}]}}},
    "HandsPanic": {"duration": 0.5, "bones": {"hands": {"rotate": [{"angle": 0}]}}},
    "HandsSit": {"duration": 0.5, "bones": {"hands": {"rotate": [{"angle": 0}]}}},
    "Stand": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "Taken": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "Die": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}},
    "Awake": {"duration": 0.5, "bones": {"root": {"rotate": [{"angle": 0}]}}}
  }
})",
                                           "test");
    return data;
}

// Switches the collider on as well as placing it, so a table entry that uses this needs no
// isActive line of its own.
inline Product::Gameplay::BoxColliderConfig BoxSetup(Platform::Vector2 offset,
                                                     Platform::Vector2 size) {
    Product::Gameplay::BoxColliderConfig box;
    box.isActive = true;
    box.offset = offset;
    box.size = size;
    return box;
}

inline Product::Gameplay::CircleColliderConfig CircleSetup(Platform::Vector2 offset, float radius) {
    Product::Gameplay::CircleColliderConfig circle;
    circle.isActive = true;
    circle.offset = offset;
    circle.radius = radius;
    return circle;
}

// Builds a sprite on each call. To check which sprite an object shows, compare with the pointer
// kept in the table, not with a new Square of the same size.
inline std::shared_ptr<const Platform::Sprite> Square(float size) {
    Platform::Shape shape;
    shape.Add(Platform::Shape::Box({0, 0}, {size, size}, Platform::Color::White()));
    return Platform::Sprite::FromShape(shape);
}

// A world with a player record at level 1, two levels (graphics variants 0 and 1), an
// obstacle table made in code, and a run controller holding the obstacle, creature and
// sunstone pools, an explosion pool and two breakdown-effect pools of probes. The table
// has a Box (hp 30), a Wheel, a Creature, a BigCreature, a Sunstone and a BigSunstone.
class ObstaclesTest : public WorldTesting::WorldTest {
protected:
    // The order matters: templates are registered first because Pool looks them up, and the pools
    // exist before the game object that holds them is activated. Each config object is filled
    // while inactive and switched on last, so whatever runs on activation sees the finished
    // values.
    ObstaclesTest() {
        state->CurrentLevel = 1;
        // A fixed seed makes random choices repeat from run to run, so a test that depends on them
        // gives the same result each time.
        Platform::Random::Seed(424242);
        RegisterTemplates();

        Platform::GameObject* levelsObject = Inactive("Levels");
        auto& levels = levelsObject->AddComponent<Product::LevelsConfig>();
        levels.levelsAsset.clear();
        // The two names are also skins in TestSkeleton; rename them in both places together.
        levels.levels = {{0, 500, 0, "sandstone1"}, {3, 700, 1, "jungle1"}};
        levelsObject->SetActive(true);

        Platform::GameObject* difficultyObject = Inactive("Difficulty");
        auto& difficulty = difficultyObject->AddComponent<Product::DifficultyConfig>();
        difficulty.settingsAsset.clear();
        difficulty.baseDifficultiesForFirstWave = 3;
        difficulty.baseSpacing = {4, 4};
        difficulty.spacingAfterWave = 6;
        difficultyObject->SetActive(true);

        Platform::GameObject* tableObject = Inactive("Obstacles");
        table = &tableObject->AddComponent<ObstaclesConfig>();
        table->obstaclesAsset.clear();
        table->constructsAsset.clear();
        FillTable(*table);
        tableObject->SetActive(true);

        Platform::GameObject* gameObject = Inactive("Game");
        game = &gameObject->AddComponent<GameImpl>();
        game->obstaclesPool = Pool("ObstaclesPool", "Test/Obstacle", 6);
        game->creaturesPool = Pool("CreaturesPool", "Test/Creature", 4);
        game->sunstonesPool = Pool("SunstonesPool", "Test/Sunstone", 6);
        game->explosionPool = Pool("ExplosionPool", "Test/Probe", 3);
        Platform::GameObject* effects = Thing("BreakdownEffects");
        game->breakdownEffectPools = &effects->AddComponent<Zelkor::Collections::PoolCollection>();
        // The position in this list is the pool's index: Effects0 is 0 and Effects1 is 1. The
        // Box's dust effect in FillTable uses index 1, so removing or swapping a pool here changes
        // where it goes.
        game->breakdownEffectPools->pools = {Pool("Effects0", "Test/Probe", 3),
                                             Pool("Effects1", "Test/Probe", 3)};
        gameObject->SetActive(true);
        // Set by hand, and undone in the destructor, so that code reading the global instance
        // finds this test's game.
        GameImpl::instance = game;
    }
    // Runs before the members and the WorldTest base are destroyed, so the global pointer and the
    // event handlers are dropped while the objects they refer to still exist. Any new static state
    // that a test changes needs its reset here too, or it leaks into the next test.
    ~ObstaclesTest() override {
        GameImpl::instance = nullptr;
        ObstacleBase::OnHitEvent.Clear();
        ObstacleBase::OnKilledEvent.Clear();
        ObstacleBase::OnKilledFromSunEvent.Clear();
        Sunstone::OnCollectedEvent.Clear();
        Product::DifficultyConfig::obstacleConstructs.clear();
        Product::DifficultyConfig::constructsInLevel.clear();
        ObstaclesConfig::ResetTable();
    }

    // Appends to the config's lists without clearing them, so calling it twice on one config would
    // give every type two entries. It is static and touches only its argument, so a test can also
    // fill a config of its own.
    static void FillTable(ObstaclesConfig& config) {
        Obstacle::Config box;
        box.type = ObstacleType::Box;
        box.hp = 30;
        box.boxCollider1.isActive = true;
        box.boxCollider1.size = {0.8f, 0.8f};
        Obstacle::BreakdownEffectConfig dust;
        dust.poolIndex = 1;
        dust.material = Square(0.1f);
        box.breakdownEffects = {dust};
        // Two graphics variants, matching levels 0 and 1. Only the second has an entry in its
        // inner sprite list, which lets a test tell from the result which variant was picked.
        box.graphics = {{Square(0.8f), {}}, {Square(0.8f), {Square(0.2f)}}};
        config.obstacles.push_back(box);

        Obstacle::Config wheel;
        wheel.type = ObstacleType::Wheel;
        wheel.hp = 10;
        wheel.circleCollider1.isActive = true;
        wheel.circleCollider1.radius = 0.45f;
        wheel.graphics = {{Square(0.9f), {}}};
        config.obstacles.push_back(wheel);

        // Both creatures share one body and differ only in type, skin and hp. The tuples must
        // deduce to the same type to form one list, so keep hp an int in both rows.
        for (auto [type, skin, hp] : {std::tuple{ObstacleType::Creature, "Creature", 20},
                                      std::tuple{ObstacleType::BigCreature, "BigCreature", 60}}) {
            Creature::Config creature;
            creature.type = type;
            creature.hp = hp;
            creature.body.fixedAngle = true;
            creature.boxCollider1 = BoxSetup({0, 0.5f}, {0.5f, 0.45f});
            creature.circleCollider1 = CircleSetup({0, 0.25f}, 0.25f);
            creature.circleCollider2 = CircleSetup({0, 0.78f}, 0.2f);
            // The check points sit at the edges of the body. With the 0.08 radius from the
            // Test/Creature template, a ground check at y -0.06 covers -0.14 to 0.02, just across
            // the feet at 0, where the lower circle ends (0.25 - 0.25). The carry check at 1.05
            // reaches down to 0.97, just under the top of the upper circle at 0.98. Move these
            // together with the colliders.
            creature.groundCheckPosition = {0, -0.06f};
            creature.pushCheckPosition = {0.4f, 0.45f};
            creature.carryCheckPosition = {0, 1.05f};
            creature.runningForce = {6, 0};
            creature.dyingImpulse = {1, 4};
            creature.maxRunningSpeed = 3;
            creature.skin = skin;
            creature.skeletonData = TestSkeleton();
            config.creatures.push_back(creature);
        }
        for (auto [type, value] :
             {std::pair{ObstacleType::Sunstone, 1}, std::pair{ObstacleType::BigSunstone, 5}}) {
            Sunstone::Config gem;
            gem.type = type;
            gem.hp = 10;
            // Without gravity a sunstone stays where it was spawned, so a test needs no ground
            // beneath it.
            gem.body.gravityScale = 0;
            gem.boxCollider1 = BoxSetup({}, {0.4f, 0.5f});
            gem.value = value;
            config.sunstones.push_back(gem);
        }
    }

    // In each template the gameplay component is added last, so the colliders, body and animation
    // parts it works with are already on the object when it is added.
    void RegisterTemplates() {
        runtime.RegisterTemplate("Test/Obstacle", [](Platform::GameObject& root) {
            root.AddComponent<Platform::SpriteRenderer>();
            root.AddComponent<Platform::Rigidbody2D>();
            root.AddComponent<Platform::BoxCollider2D>();
            root.AddComponent<Platform::CircleCollider2D>();
            root.AddComponent<Platform::PolygonCollider2D>();
            root.AddComponent<Obstacle>();
        });
        runtime.RegisterTemplate("Test/Creature", [](Platform::GameObject& root) {
            root.AddComponent<Platform::Rigidbody2D>();
            root.AddComponent<Platform::BoxCollider2D>();
            root.AddComponent<Platform::CircleCollider2D>();
            root.AddComponent<Platform::CircleCollider2D>();
            root.AddComponent<Platform::SkeletonAnimation>();
            root.AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
            // The three checkers have the same type and sit on the same root, so only their order,
            // Ground, Push, Carry, and their separate child points tell them apart. Keep the order
            // when adding another.
            for (const char* probe : {"Ground", "Push", "Carry"}) {
                Platform::GameObject* point = Platform::GameObject::Create(probe, &root);
                auto& checker = root.AddComponent<Zelkor::Gameplay::OverlapCircleChecker>();
                checker.checkerPosition = &point->transform();
                checker.radius = 0.08f;
                // Only colliders on layers 8 and 10 count. Ground() puts its object on layer 8, so
                // a floor made another way must use one of these layers to be noticed.
                checker.layerMask = (1 << 8) | (1 << 10);
            }
            root.AddComponent<Creature>();
        });
        runtime.RegisterTemplate("Test/Sunstone", [](Platform::GameObject& root) {
            root.AddComponent<Platform::SkeletonAnimation>().SetSkeletonData(TestSkeleton());
            root.AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
            root.AddComponent<Platform::Rigidbody2D>();
            root.AddComponent<Platform::BoxCollider2D>();
            root.AddComponent<Sunstone>();
        });
        runtime.RegisterTemplate(
            "Test/Probe", [](Platform::GameObject& root) { root.AddComponent<ActivationProbe>(); });
    }

    // The path must already be registered, since the template is looked up here. Size and template
    // are set before the owner is activated. The returned pointer refers to a component on that
    // owner and must not be deleted.
    Zelkor::Collections::GameObjectPool* Pool(const std::string& name, const std::string& path,
                                              int size) {
        Platform::GameObject* owner = Inactive(name);
        auto& pool = owner->AddComponent<Zelkor::Collections::GameObjectPool>();
        pool.pooledObjectPrefab = runtime.FindTemplate(path);
        pool.poolSize = size;
        owner->SetActive(true);
        return &pool;
    }

    // Every probe activation of a pool, in pool order.
    static std::vector<std::vector<std::any>> Activations(
        Zelkor::Collections::GameObjectPool& pool) {
        // Grouped by object, not by time: if object 0 is activated, then object 1, then object 0
        // again, both entries of object 0 come first. Use it only on pools made from Test/Probe,
        // because the ActivationProbe of every object is dereferenced.
        std::vector<std::vector<std::any>> all;
        for (Platform::GameObject* object : pool.pool) {
            for (auto& params : object->GetComponent<ActivationProbe>()->activations) {
                all.push_back(params);
            }
        }
        return all;
    }
    static int ActiveCount(const Zelkor::Collections::GameObjectPool& pool) {
        int count = 0;
        for (const Platform::GameObject* object : pool.pool) count += object->activeSelf() ? 1 : 0;
        return count;
    }

    // T appears only in the return type, so the caller must name it, and it should be the gameplay
    // component of the pool's template, such as Creature for creaturesPool.
    template <class T>
    T* Spawn(Zelkor::Collections::GameObjectPool* pool, Platform::Vector2 at, ObstacleType type,
             float scale = 1) {
        // Borrow receives position, scale, type, while Spawn takes type before scale so that scale
        // can have a default. Keep this order when editing either list.
        return pool->Borrow<T>({at, scale, type});
    }

    // A static ground on the Ground layer with its top at y 0.
    Platform::GameObject* Ground(float width = 60) {
        // The centre at y -0.5 plus half the height of 1 puts the top at 0. The default width of
        // 60 reaches from x -30 to 30.
        Platform::GameObject* ground = Thing("Ground", {0, -0.5f, 0});
        ground->SetLayer(8);
        ground->AddComponent<Platform::BoxCollider2D>().SetSize({width, 1});
        return ground;
    }

    // Counts of the three obstacle events by type.
    struct EventLog {
        // Each list keeps one entry per event in the order raised, so a test can check sequence
        // and repeats as well as totals.
        std::vector<ObstacleType> hits, kills, sunKills;
        std::vector<int> collected;
        // The handlers capture this and stay registered until the fixture's destructor clears the
        // events. The log must therefore stay at one address, neither copied nor moved, and live
        // until the last event has been raised.
        EventLog() {
            ObstacleBase::OnHitEvent.Add([this](ObstacleType t) { hits.push_back(t); });
            ObstacleBase::OnKilledEvent.Add([this](ObstacleType t) { kills.push_back(t); });
            ObstacleBase::OnKilledFromSunEvent.Add(
                [this](ObstacleType t) { sunKills.push_back(t); });
            Sunstone::OnCollectedEvent.Add([this](int v) { collected.push_back(v); });
        }
    };

    // Its initialiser runs before the constructor's body, which at once sets CurrentLevel through
    // it.
    std::shared_ptr<Zelkor::GameState> state = Zelkor::GameState::Create();
    ObstaclesConfig* table = nullptr;
    GameImpl* game = nullptr;
};

}  // namespace ObstacleTesting
