/*
 * Assembles the object that controls a run: it puts a GameImpl on a new object, hands it tuning
 * values, sounds and pointers to world parts built earlier, and hangs the spawner and the object
 * pools under it. Everything travels through MainSceneParts: Build reads the parts and values
 * there and stores the new run object and its controller back. Sound names are matched to
 * controller fields through two tables of member pointers, so a name without a table entry raises
 * an exception. Build only configures the pools; FillPools makes their copies and needs the
 * controller that Build stored.
 */
#include "content/RunBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolCollection.h"
#include "content/MainSceneParts.h"
#include "content/PooledTemplates.h"
#include "content/PursuitBuilder.h"
#include "content/SoundClips.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/DyingFriendsList.h"
#include "gameplay/world/GameOverSky.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/StartCinematic.h"
#include "gameplay/world/SunCollider.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace Content {

namespace {

using Clip = Zelkor::Audio::AdjustableAudioClip;
using Zelkor::Collections::GameObjectPool;
using Zelkor::Collections::PoolCollection;

// Maps each single-clip name to the GameImpl field it fills, so ApplySounds can assign through a
// member pointer instead of a chain of comparisons. A new sound field needs a row here, because
// ApplySounds throws for a name it can't find.
const std::vector<std::pair<std::string_view, Clip Product::GameImpl::*>>& SoundFields() {
    using G = Product::GameImpl;
    static const std::vector<std::pair<std::string_view, Clip G::*>> fields = {
        {"highscoreSound", &G::highscoreSound},
        {"highscoreEndGameSound", &G::highscoreEndGameSound},
        {"gameOverSound", &G::gameOverSound},
        {"gameStartSound", &G::gameStartSound},
        {"victorySound", &G::victorySound},
        {"jumpSound", &G::jumpSound},
        {"sunstoneDestroyedSound", &G::sunstoneDestroyedSound},
        {"sunstoneHitSound", &G::sunstoneHitSound},
        {"rockKilledSound", &G::rockKilledSound},
        {"bigCreatureKilledSound", &G::bigCreatureKilledSound},
        {"creatureHitSound", &G::creatureHitSound},
        {"bigCreatureHitSound", &G::bigCreatureHitSound},
        {"rockLaserSound", &G::rockLaserSound},
        {"woodLaserSound", &G::woodLaserSound},
        {"creatureLaserSound", &G::creatureLaserSound},
        {"bigCreatureLaserSound", &G::bigCreatureLaserSound},
        {"playerLaserSound", &G::playerLaserSound},
    };
    return fields;
}

// The same lookup for fields that hold several clips. It is a separate table because a pointer to
// a vector member has a different type from a pointer to a single clip member.
const std::vector<std::pair<std::string_view, std::vector<Clip> Product::GameImpl::*>>&
SoundListFields() {
    using G = Product::GameImpl;
    static const std::vector<std::pair<std::string_view, std::vector<Clip> G::*>> fields = {
        {"sunstoneTakenSounds", &G::sunstoneTakenSounds},
        {"woodKilledSounds", &G::woodKilledSounds},
        {"creatureKilledSounds", &G::creatureKilledSounds},
    };
    return fields;
}

// A pool of `count` copies of the template at `path`, on its own object under `parent`.
GameObjectPool& Pool(const std::string& name, Platform::GameObject* parent, const std::string& path,
                     int count) {
    // The lookup comes before the object is created, so a wrong path throws without leaving an
    // empty pool object under the parent.
    const Platform::Template* objectTemplate = Platform::Template::Find(path);
    if (objectTemplate == nullptr) {
        throw Platform::KeyNotFoundException("The pool \"" + name + "\" has no template \"" + path +
                                             "\"");
    }
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    auto& pool = object->AddComponent<GameObjectPool>();
    pool.pooledObjectPrefab = objectTemplate;
    pool.poolSize = count;
    // A burst more than the pool holds is better late than never.
    pool.increaseBy = std::max(1, count / 4);
    return pool;
}

// Builds one pool per effect, each on a child object named after the effect, and lists them in the
// order of `effects`. The `path` function turns an effect into its template path, which lets
// breakdown and explosion effects share this code.
PoolCollection& EffectPools(const char* name, Platform::GameObject* parent,
                            const std::vector<EffectsLibrary::Effect>& effects,
                            std::string (*path)(const EffectsLibrary::Effect&)) {
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    auto& collection = object->AddComponent<PoolCollection>();
    for (const EffectsLibrary::Effect& effect : effects) {
        collection.pools.push_back(&Pool(effect.name, object, path(effect), effect.poolSize));
    }
    return collection;
}

}  // namespace

// Walks the names in the values rather than the fields of the controller, so a field whose name is
// missing from `sounds` keeps the clip it had. An unknown name throws midway, after the names
// sorted before it have already been assigned.
void RunBuilder::ApplySounds(Product::GameImpl& game, const SceneValues::Sounds& sounds) {
    for (const auto& [name, sound] : sounds.run) {
        bool found = false;
        for (const auto& [field, member] : SoundFields()) {
            if (field == name) {
                game.*member = SoundClips::Clip(sound);
                found = true;
            }
        }
        if (!found) {
            throw Platform::InvalidOperationException("The run controller has no sound \"" + name +
                                                      "\"");
        }
    }
    // Lists go through the same matching, and each one replaces the whole vector of its field.
    for (const auto& [name, list] : sounds.runLists) {
        bool found = false;
        for (const auto& [field, member] : SoundListFields()) {
            if (field == name) {
                game.*member = SoundClips::Clips(list);
                found = true;
            }
        }
        if (!found) {
            throw Platform::InvalidOperationException("The run controller has no sound list \"" +
                                                      name + "\"");
        }
    }
}

// The order matters: the run object must exist before the spawner and pools can hang under it, and
// the world parts must already be in `parts`. A part that is null is skipped, leaving its
// controller field as it was.
void RunBuilder::Build(MainSceneParts& parts) {
    Platform::GameObject* run = Platform::GameObject::Create(kName);
    parts.run = run;
    auto& game = run->AddComponent<Product::GameImpl>();
    parts.game = &game;
    // Sets parts.spawner, which is read further down to fill game.spawner. Called later than that,
    // the controller would miss its spawner.
    PursuitBuilder::BuildSpawner(parts, run);
    const SceneValues::Run& values = parts.values.run;
    game.DISTANCE_TO_SCORE_FACTOR = values.DISTANCE_TO_SCORE_FACTOR;
    game.areCoinsAddedAfterGame = values.areCoinsAddedAfterGame;
    game.BEAT_CHALLENGER_REWARD = values.BEAT_CHALLENGER_REWARD;
    ApplySounds(game, parts.values.sounds);

    game.mainCamera = parts.cameraFollow;
    game.scrollersGroup = parts.scrollers != nullptr ? &parts.scrollers->transform() : nullptr;
    game.highscoreEffect = parts.highscoreEffect;
    // Resolved before the player and the spawner, since both blocks below pass game.levelEnd on or
    // write to it.
    if (parts.levelEnd != nullptr) {
        game.levelEnd = parts.levelEnd->GetComponent<Product::Gameplay::LevelEnd>();
    }
    if (parts.cinematic != nullptr) {
        game.cinematic = parts.cinematic->GetComponent<Product::StartCinematic>();
    }
    if (parts.dyingFriends != nullptr) {
        game.dyingFriends = parts.dyingFriends->GetComponent<Product::Gameplay::DyingFriendsList>();
    }

    if (parts.sun != nullptr) game.sun = parts.sun->GetComponent<Product::Gameplay::SunCollider>();
    if (parts.player != nullptr) {
        game.player = parts.player->GetComponent<Product::Gameplay::Player>();
        // The level end gets the player's object itself, not the Player component. The check
        // covers both a missing part and a part without a LevelEnd component.
        if (game.levelEnd != nullptr) game.levelEnd->playerObject = parts.player;
    }
    if (parts.spawner != nullptr) {
        game.spawner = parts.spawner->GetComponent<Product::Gameplay::Spawner>();
        if (game.spawner != nullptr) game.spawner->levelEnd = game.levelEnd;
    }
    if (parts.gameOverSky != nullptr) {
        game.sky = parts.gameOverSky->GetComponent<Product::Gameplay::GameOverSky>();
    }

    const SceneValues::Pools& pools = values.pools;
    // These calls set only template, size and growth step. Being children of the run object, the
    // pools are active only while it is.
    game.obstaclesPool = &Pool("Obstacles", run, PooledTemplates::kObstacle, pools.obstacles);
    game.creaturesPool = &Pool("Creatures", run, PooledTemplates::kCreature, pools.creatures);
    game.sunstonesPool = &Pool("Sunstones", run, PooledTemplates::kSunstone, pools.sunstones);
    game.bulletsPool = &Pool("Bullets", run, PooledTemplates::kBullet, pools.bullets);
    game.explosionPool = &Pool("Explosions", run, PooledTemplates::kExplosion, pools.explosions);
    // Effect pools sit one level deeper: run object, then the collection's object, then one object
    // per effect. Sizes come from each effect's own poolSize, not from the pool values used above.
    game.breakdownEffectPools = &EffectPools(kBreakdownEffectsName, run, parts.effects.breakdown,
                                             &EffectsLibrary::BreakdownPath);
    game.explosionEffectPools = &EffectPools(kExplosionEffectsName, run, parts.effects.explosion,
                                             &EffectsLibrary::ExplosionPath);
}

// Call it after Build, which sets parts.game; without a controller it does nothing.
void RunBuilder::FillPools(MainSceneParts& parts) {
    if (parts.game == nullptr) return;
    Product::GameImpl& game = *parts.game;
    // Keep this order the same as the creation order in Build, because the copies are meant to
    // appear in the order that activation would make them.
    for (GameObjectPool* pool : {game.obstaclesPool, game.creaturesPool, game.sunstonesPool,
                                 game.bulletsPool, game.explosionPool}) {
        if (pool != nullptr) pool->Fill();
    }
    for (PoolCollection* collection : {game.breakdownEffectPools, game.explosionEffectPools}) {
        if (collection == nullptr) continue;
        // Entries need no null check, as EffectPools stores addresses of pools it has just
        // created.
        for (GameObjectPool* pool : collection->pools) pool->Fill();
    }
}

}  // namespace Content
