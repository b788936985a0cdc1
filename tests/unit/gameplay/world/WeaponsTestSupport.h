/*
 * Provides the fixture and the recording obstacle on which weapon tests are built. WeaponsWorld
 * clears the shared static state, sets the layer rules, builds the audio, registers the templates
 * and then creates the pools from them, activating the game object last. A test registers obstacle
 * types with ObstacleKind, borrows obstacles with Place, lets something hit or push them, and
 * reads the result from the obstacle's lists, from Active for the pools or from Played for the
 * sounds.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "audio/AudioManager.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolCollection.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/Bullet.h"
#include "gameplay/world/Explosion.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/ObstaclesConfigBase.h"
#include "gameplay/world/ParticleEffector.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/core/Vector2.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/RigidbodyConstraints2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "reporting/BI.h"
#include "state/GameState.h"

// A small world for the weapons: the run controller holding only its pools (bullets,
// explosions, explosion effects and three obstacle pools), an audio manager over the
// recording mixer, and the physics layers the scenes use.
namespace WeaponsTesting {

using Product::Gameplay::ObstacleType;

// The templates and the ignored layer pairs below both use these numbers, so a changed value has
// to stay distinct from the others.
constexpr int kGroundLayer = 8;
constexpr int kPlayerLayer = 9;
constexpr int kObstacleLayer = 10;
constexpr int kDestroyedLayer = 11;
constexpr int kBulletLayer = 12;
constexpr int kExplosionLayer = 13;
constexpr int kZoneLayer = 14;

// An obstacle whose settings come from the test's own table rather than the scene's
// obstacle table, and which records what happens to it. Activation takes the same
// parameters as every obstacle: [0] position, [1] scale, [2] optional type, [3] optional
// angle in degrees.
class TestObstacle : public Product::Gameplay::ObstacleBase {
public:
    // One table shared by all test obstacles, created on first use and emptied by the WeaponsWorld
    // constructor. Obstacles keep pointers to its entries; a std::map does not move them when
    // other types are added, but clearing the table leaves those pointers dangling.
    static std::map<ObstacleType, Product::ObstaclesConfigBase>& Table() {
        static std::map<ObstacleType, Product::ObstaclesConfigBase> table;
        return table;
    }
    // Like the breakable obstacles, return to the pool at once when destroyed.
    static inline bool returnWhenDestroyed = false;

    // Counts activations over the object's whole life, so it shows reuse by the pool. The two
    // lists below start empty again on each activation.
    int activations = 0;
    float activatedAngle = 0;
    std::vector<int> hitsTaken;
    std::vector<float> pushesTaken;

    // Position and scale are required. The casts need the exact types, so an int or double passed
    // as the scale throws std::bad_any_cast. A scale of 0 is taken as 1. Returns how many
    // parameters were used: 4 for position, scale, type and angle, 2 for the first two alone.
    int Activate(std::span<const std::any> params) override {
        const auto position = std::any_cast<Platform::Vector2>(params[0]);
        float scale = std::any_cast<float>(params[1]);
        if (scale == 0) scale = 1;
        const ObstacleType kind =
            params.size() > 2 ? std::any_cast<ObstacleType>(params[2]) : ObstacleType::None;
        activatedAngle = params.size() > 3 ? std::any_cast<float>(params[3]) : 0.0f;
        transform().SetLocalPosition({position.x, position.y, 0});
        transform().SetLocalScale({scale, scale, scale});
        transform().SetLocalRotation(activatedAngle);
        // Throws std::out_of_range if the type was not registered with ObstacleKind first; with
        // two parameters that type is None.
        config = &Table().at(kind);
        // A reused object still carries the state of its last use, so destroyed, hp,
        // invulnerability and layer are all set again.
        destroyed = false;
        hp = config->hp;
        framesForInvulnerability = 0;
        gameObject().SetLayer(activeLayerNumber);
        ++activations;
        hitsTaken.clear();
        pushesTaken.clear();
        return static_cast<int>(std::min<std::size_t>(params.size(), 4));
    }
    // The damage is recorded before the base class handles it, so the list also holds hits that
    // change nothing. The return to the pool comes last because it depends on the destroyed flag
    // as the base class leaves it.
    void OnHit(int damage, Platform::GameObject* offender) override {
        hitsTaken.push_back(damage);
        ObstacleBase::OnHit(damage, offender);
        if (destroyed && returnWhenDestroyed) ReturnSelf();
    }
    // Records the force as it was passed in, before the base class acts on it.
    void OnPushed(float force, Platform::GameObject* offender) override {
        pushesTaken.push_back(force);
        ObstacleBase::OnPushed(force, offender);
    }
};

class WeaponsWorld : public WorldTesting::WorldTest {
protected:
    // The mixer reference is taken from the runtime of the base fixture, which is constructed
    // before this class.
    WeaponsWorld() : mixer(*Platform::AudioSystem::Of(runtime).recordingMixer()) {
        auto state = Zelkor::GameState::Create();
        state->IsSoundEnabled = true;
        state->IsMusicEnabled = true;
        // The event queue, the obstacle table and the return flag are static, so whatever an
        // earlier test left in them is removed before anything is built.
        Zelkor::Reporting::BI::eventsQueue.clear();
        TestObstacle::Table().clear();
        TestObstacle::returnWhenDestroyed = false;

        using Platform::Physics;
        // Pairs not listed here are left as they were. Bullets are not cut off from ground,
        // obstacles or zones, nor explosions from the player and obstacles.
        Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        Physics::IgnoreLayerCollision(kBulletLayer, kExplosionLayer);
        Physics::IgnoreLayerCollision(kBulletLayer, kDestroyedLayer);
        Physics::IgnoreLayerCollision(kExplosionLayer, kExplosionLayer);
        Physics::IgnoreLayerCollision(kExplosionLayer, kGroundLayer);
        Physics::IgnoreLayerCollision(kExplosionLayer, kZoneLayer);
        Physics::IgnoreLayerCollision(kExplosionLayer, kDestroyedLayer);

        MakeAudio();
        // Pool looks its template up by path, so registration has to come before the first pool is
        // made.
        RegisterTemplates();
        Platform::GameObject* gameObject = Inactive("Game");
        game = &gameObject->AddComponent<Product::GameImpl>();
        game->bulletsPool = Pool("Bullets", "Test/Bullet", 8);
        game->explosionPool = Pool("Explosions", "Test/Explosion", 4);
        // The three obstacle pools share one template, so Place can borrow a TestObstacle from
        // each of them.
        game->obstaclesPool = Pool("Obstacles", "Test/Obstacle", 4);
        game->creaturesPool = Pool("Creatures", "Test/Obstacle", 2);
        game->sunstonesPool = Pool("Sunstones", "Test/Obstacle", 2);
        Platform::GameObject* effects = Inactive("ExplosionEffects");
        effectPools = &effects->AddComponent<Zelkor::Collections::PoolCollection>();
        // The order matters to code that picks an effect by index: Sparks is 0 and Smoke is 1.
        effectPools->pools = {Pool("Sparks", "Test/Effect", 2), Pool("Smoke", "Test/Effect", 2)};
        effects->SetActive(true);
        game->explosionEffectPools = effectPools;
        // The game object is activated once its pools are assigned, so the run controller does not
        // start with null pools.
        gameObject->SetActive(true);
    }
    ~WeaponsWorld() override {
        // The game state is a global instance; dropping it lets the next test create its own.
        Zelkor::GameState::instance.reset();
        Zelkor::Reporting::BI::eventsQueue.clear();
    }

    // The objects of a pool that are in use.
    static std::vector<Platform::GameObject*> Active(
        const Zelkor::Collections::GameObjectPool* pool) {
        // The result follows the order of the pool, not the order in which objects were borrowed.
        // An object under an inactive parent does not count as in use.
        std::vector<Platform::GameObject*> found;
        for (Platform::GameObject* object : pool->pool) {
            if (object->activeInHierarchy()) found.push_back(object);
        }
        return found;
    }
    template <class T>
    static std::vector<T*> ActiveComponents(const Zelkor::Collections::GameObjectPool* pool) {
        // Holds one entry for each active object, in the same order as Active, so the two results
        // can be matched by index.
        std::vector<T*> found;
        for (Platform::GameObject* object : Active(pool))
            found.push_back(object->GetComponent<T>());
        return found;
    }

    // How often the clip named `clip` started playing.
    int Played(const std::string& clip) const {
        // Counts over the entries the mixer holds, not since the last call. To measure one action,
        // compare the count before and after it.
        int count = 0;
        for (const auto& entry : mixer.Entries(Platform::MixerLogEntry::Kind::Play)) {
            if (entry.clip == clip) ++count;
        }
        return count;
    }

    // A static box (ground, wall) on a layer.
    static Platform::GameObject* Wall(const std::string& name, Platform::Vector3 position,
                                      Platform::Vector2 size, int layer = kGroundLayer) {
        // No Rigidbody2D is added, which is what makes the box static.
        Platform::GameObject* object = Thing(name, position);
        object->SetLayer(layer);
        object->AddComponent<Platform::BoxCollider2D>().SetSize(size);
        return object;
    }

    // Registers an obstacle type with `hp` in the test table.
    static void ObstacleKind(ObstacleType type, int hp) {
        Product::ObstaclesConfigBase config;
        config.type = type;
        config.hp = hp;
        // Registering a type again replaces its entry in place. Obstacles already activated keep
        // the hp they copied, and later activations take the new value.
        TestObstacle::Table()[type] = config;
    }
    // An obstacle of `type` borrowed from `pool` at `position`.
    TestObstacle* Place(Zelkor::Collections::GameObjectPool* pool, ObstacleType type,
                        Platform::Vector2 position, float angle = 0) {
        // The values match the types Activate casts to: Vector2, float, ObstacleType, float. The
        // type has to be registered beforehand.
        TestObstacle* obstacle = pool->Borrow<TestObstacle>({position, 1.0f, type, angle});
        // This records a failure but does not stop the test, so the caller can still receive a
        // null pointer, for example from an exhausted pool.
        EXPECT_NE(obstacle, nullptr);
        return obstacle;
    }

    Platform::RecordingMixer& mixer;
    Product::GameImpl* game = nullptr;
    Zelkor::Collections::PoolCollection* effectPools = nullptr;
    Zelkor::Audio::AudioManager* audio = nullptr;

private:
    // The manager's sources are assigned while the whole audio object is inactive, so they are set
    // by the time it is activated.
    void MakeAudio() {
        Platform::GameObject* audioObject = Inactive("Audio");
        Platform::GameObject* sounds = Platform::GameObject::Create("Sounds", audioObject);
        Platform::GameObject* music = Platform::GameObject::Create("Music", audioObject);
        auto* sound = &sounds->AddComponent<Platform::AudioPlayer>();
        sounds->AddComponent<Platform::AudioPlayer>();
        auto* track = &music->AddComponent<Platform::AudioPlayer>();
        audio = &audioObject->AddComponent<Zelkor::Audio::AudioManager>();
        audio->_soundsSources = sound;
        audio->_musicSources = track;
        audioObject->SetActive(true);
    }

    void RegisterTemplates() {
        runtime.RegisterTemplate("Test/Bullet", [](Platform::GameObject& root) {
            root.SetLayer(kBulletLayer);
            root.AddComponent<Platform::Rigidbody2D>();
            root.AddComponent<Platform::CircleCollider2D>().SetSharedMaterial(
                {"bouncy", 0.2f, 0.5f});
            root.AddComponent<Platform::SpriteRenderer>();
            root.AddComponent<Product::Gameplay::Bullet>();
        });
        // As the main scene builds it: a dynamic body that cannot move, so the circles meet
        // kinematic obstacles too.
        runtime.RegisterTemplate("Test/Explosion", [](Platform::GameObject& root) {
            root.SetLayer(kExplosionLayer);
            auto& body = root.AddComponent<Platform::Rigidbody2D>();
            body.SetGravityScale(0);
            body.SetMass(1000);
            body.SetConstraints(Platform::RigidbodyConstraints2D::FreezeAll);
            // The explosion gets two circles, and its own component is added after the body and
            // both of them.
            root.AddComponent<Platform::CircleCollider2D>();
            root.AddComponent<Platform::CircleCollider2D>();
            root.AddComponent<Product::Gameplay::Explosion>();
        });
        runtime.RegisterTemplate("Test/Effect", [](Platform::GameObject& root) {
            auto& particles = root.AddComponent<Platform::ParticleSystem>();
            // An effect is meant to switch itself off when its particles stop, and an inactive
            // object is one that Active leaves out.
            particles.stopAction = Platform::ParticleSystem::StopAction::Disable;
            root.AddComponent<Product::Gameplay::ParticleEffector>();
        });
        runtime.RegisterTemplate("Test/Obstacle", [](Platform::GameObject& root) {
            root.SetLayer(kObstacleLayer);
            // Without gravity an obstacle stays where Place put it until something pushes it. The
            // box of 1 x 1 makes the activation scale equal to its size in world units.
            root.AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
            root.AddComponent<Platform::BoxCollider2D>().SetSize({1, 1});
            root.AddComponent<TestObstacle>();
        });
    }

    Zelkor::Collections::GameObjectPool* Pool(const std::string& name, const std::string& path,
                                              int size) {
        // The template and size are set before the owner is activated, so the pool starts with
        // both. The returned pointer refers to a component of the owner object and must not be
        // deleted by the caller.
        Platform::GameObject* owner = Inactive(name);
        auto& pool = owner->AddComponent<Zelkor::Collections::GameObjectPool>();
        pool.pooledObjectPrefab = runtime.FindTemplate(path);
        pool.poolSize = size;
        owner->SetActive(true);
        return &pool;
    }
};

}  // namespace WeaponsTesting
