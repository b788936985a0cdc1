#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ContentSceneSupport.h"
#include "audio/AudioManager.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolCollection.h"
#include "content/BackdropVariants.h"
#include "content/CanvasBuilder.h"
#include "content/EffectsLibrary.h"
#include "content/SceneValues.h"
#include "content/SpawnSpacing.h"
#include "economy/GameShop.h"
#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/Bullet.h"
#include "gameplay/world/Creature.h"
#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/DyingFriendsList.h"
#include "gameplay/world/EndlessWorldScroller.h"
#include "gameplay/world/Explosion.h"
#include "gameplay/world/GameOverSky.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/Obstacle.h"
#include "gameplay/world/ObstaclesConfig.h"
#include "gameplay/world/Parallaxer.h"
#include "gameplay/world/ParticleEffector.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/StartCinematic.h"
#include "gameplay/world/SunCollider.h"
#include "gameplay/world/Sunstone.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Template.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/ScreenConfig.h"

namespace ContentScenes {

using Product::GameImpl;
using Zelkor::Collections::GameObjectPool;

using MainSceneTest = MainSceneWorld;

// Everything the run controller reaches is set, and each pool's template makes what its
// borrowers ask of it.
TEST_F(MainSceneTest, HoldsEverythingTheRunControllerNeeds) {
    // Stops the test on null, as all the checks below read through this pointer.
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->mainCamera, nullptr);
    EXPECT_NE(game->cinematic, nullptr);
    EXPECT_NE(game->spawner, nullptr);
    EXPECT_NE(game->sky, nullptr);
    EXPECT_NE(game->levelEnd, nullptr);
    EXPECT_NE(game->dyingFriends, nullptr);
    EXPECT_NE(game->highscoreEffect, nullptr);
    EXPECT_NE(game->player, nullptr);
    EXPECT_NE(game->sun, nullptr);
    ASSERT_NE(game->levelEnd, nullptr);
    // Not being null is not enough here: it must be the very object that carries the player.
    EXPECT_EQ(game->levelEnd->playerObject, &game->player->gameObject());
    ASSERT_NE(game->scrollersGroup, nullptr);
    // Ground, far tiles, middle tiles, horizon decorations; the three parallax layers.
    EXPECT_EQ(game->scrollers.size(), 4u);
    EXPECT_EQ(game->parallaxers.size(), 3u);

    // Listing addresses avoids copying the sounds and lets one loop check them all. The sounds
    // that come as lists follow in a loop of their own, as an empty list would otherwise pass
    // unnoticed.
    for (const auto* clip :
         {&game->highscoreSound, &game->highscoreEndGameSound, &game->gameOverSound,
          &game->gameStartSound, &game->victorySound, &game->jumpSound,
          &game->sunstoneDestroyedSound, &game->sunstoneHitSound, &game->rockKilledSound,
          &game->bigCreatureKilledSound, &game->creatureHitSound, &game->bigCreatureHitSound,
          &game->rockLaserSound, &game->woodLaserSound, &game->creatureLaserSound,
          &game->bigCreatureLaserSound, &game->playerLaserSound}) {
        EXPECT_NE(clip->clip, nullptr);
    }
    for (const auto* list :
         {&game->sunstoneTakenSounds, &game->woodKilledSounds, &game->creatureKilledSounds}) {
        ASSERT_FALSE(list->empty());
        for (const auto& clip : *list) EXPECT_NE(clip.clip, nullptr);
    }

    // Pairs a pool with a question about its copies: do they carry the component that borrowers
    // ask for?
    struct PoolUse {
        GameObjectPool* pool;
        std::function<bool(Platform::GameObject&)> has;
    };
    const std::vector<PoolUse> pools = {
        {game->obstaclesPool,
         [](auto& o) { return o.template GetComponent<Product::Gameplay::Obstacle>() != nullptr; }},
        {game->creaturesPool,
         [](auto& o) { return o.template GetComponent<Product::Gameplay::Creature>() != nullptr; }},
        {game->sunstonesPool,
         [](auto& o) { return o.template GetComponent<Product::Gameplay::Sunstone>() != nullptr; }},
        {game->bulletsPool,
         [](auto& o) { return o.template GetComponent<Product::Gameplay::Bullet>() != nullptr; }},
        {game->explosionPool,
         [](auto& o) {
             // The word template is needed because the type of o is deduced: without it the
             // compiler would read the < as a comparison.
             return o.template GetComponent<Product::Gameplay::Explosion>() != nullptr;
         }},
    };
    for (const PoolUse& use : pools) {
        ASSERT_NE(use.pool, nullptr);
        ASSERT_NE(use.pool->pooledObjectPrefab, nullptr);
        // The pools are still empty before the first run, so a copy is made straight from the
        // pool's template.
        Platform::GameObject* copy = use.pool->pooledObjectPrefab->Instantiate(nullptr, false);
        EXPECT_TRUE(use.has(*copy)) << use.pool->pooledObjectPrefab->path();
    }
    for (auto* effects : {game->breakdownEffectPools, game->explosionEffectPools}) {
        ASSERT_NE(effects, nullptr);
        ASSERT_FALSE(effects->pools.empty());
        for (GameObjectPool* pool : effects->pools) {
            ASSERT_NE(pool->pooledObjectPrefab, nullptr);
            Platform::GameObject* copy = pool->pooledObjectPrefab->Instantiate(nullptr, false);
            // An effect copy needs both the particles and the component that accompanies them, and
            // each collection must hold at least one pool.
            EXPECT_NE(copy->GetComponent<Platform::ParticleSystem>(), nullptr);
            EXPECT_NE(copy->GetComponent<Product::Gameplay::ParticleEffector>(), nullptr);
        }
    }

    // These objects are reached through static pointers, which must be set once the scene is
    // loaded and before a run starts.
    EXPECT_NE(Product::LevelsConfig::instance, nullptr);
    EXPECT_NE(Product::DifficultyConfig::instance, nullptr);
    EXPECT_NE(Product::ObstaclesConfig::instance, nullptr);
    EXPECT_NE(Product::GameShop::instance, nullptr);
    EXPECT_NE(Product::GameEngine::instance, nullptr);
    EXPECT_NE(Zelkor::Audio::AudioManager::instance, nullptr);
    ASSERT_NE(Zelkor::UI::UIManager::instance, nullptr);
    EXPECT_NE(Zelkor::UI::UIManager::instance->canvas, nullptr);
    EXPECT_NE(Zelkor::UI::UIManager::instance->gameStage, nullptr);
    EXPECT_FALSE(Product::DifficultyConfig::obstacleConstructs.empty());
}

// The pools hang under the run object: they fill while the scene loads, with as many
// inactive copies as scene/run.json asks for, so that the first run makes none.
TEST_F(MainSceneTest, PoolsFillWhileTheSceneLoads) {
    ASSERT_NE(game, nullptr);
    const Content::SceneValues::Pools pools = Content::SceneValues::LoadAssets().run.pools;
    const Content::EffectsLibrary effects = Content::EffectsLibrary::LoadAsset();
    EXPECT_EQ(game->obstaclesPool->pool.size(), static_cast<std::size_t>(pools.obstacles));
    EXPECT_EQ(game->creaturesPool->pool.size(), static_cast<std::size_t>(pools.creatures));
    EXPECT_EQ(game->sunstonesPool->pool.size(), static_cast<std::size_t>(pools.sunstones));
    EXPECT_EQ(game->breakdownEffectPools->pools.size(), effects.breakdown.size());
    EXPECT_EQ(game->explosionEffectPools->pools.size(), effects.explosion.size());
    EXPECT_EQ(game->breakdownEffectPools->pools[0]->pool.size(),
              static_cast<std::size_t>(effects.breakdown[0].poolSize));
    EXPECT_FALSE(game->creaturesPool->HasActiveObjects());
    const std::vector<Platform::GameObject*> creatures = game->creaturesPool->pool;

    StartRun();
    // The run's first activation wakes the pools without copying again.
    EXPECT_EQ(game->creaturesPool->pool, creatures);
    EXPECT_GE(game->obstaclesPool->pool.size(), static_cast<std::size_t>(pools.obstacles));
}

// With the camera running ahead, the spawner lays out construct after construct, each
// at least the gap the difficulty chose after the one before; the obstacles land on the
// ground, and those left behind go back to their pools.
TEST_F(MainSceneTest, ARunLaysOutConstructsWithTheirGapsOnTheGround) {
    ASSERT_NE(game, nullptr);
    StartRun();
    // The camera runs on without the runner, whom the sun leaves alone.
    game->mainCamera->SetTarget(nullptr);
    // With no velocity the sun does not travel during the 25 s that follow.
    game->sun->velocity = {0, 0};
    // Switched on by hand, so the spawning does not depend on how far the start of the run has
    // come.
    game->spawner->gameObject().SetActive(true);
    auto* spacing = game->spawner->GetComponent<Content::SpawnSpacing>();
    ASSERT_NE(spacing, nullptr);

    // Where a construct appeared and the gap chosen at that moment, which is the distance to keep
    // before the next one.
    struct Spawn {
        float x;
        float gap;
    };
    std::vector<Spawn> spawns;
    int seen = 0;
    Platform::Transform& camera = game->mainCamera->transform();
    // 1500 frames at 6 units a second move the camera 0.1 units a frame, 150 units in all.
    for (int i = 0; i < 60 * 25; ++i) {
        Platform::Vector3 at = camera.position();
        at.x += 6 * static_cast<float>(kFrame);
        // The camera moves before the frame runs, so the spawner works with the new position in
        // that same frame.
        camera.SetPosition(at);
        Frames(1);
        // The counter is polled once a frame, so a change means a new construct, and its position
        // and gap are read before the next one can replace them.
        if (spacing->spawned != seen) {
            seen = spacing->spawned;
            spawns.push_back({game->spawner->transform().position().x, spacing->currentGap});
        }
    }
    ASSERT_GE(spawns.size(), 6u) << "25 s at 6 units a second leave room for many constructs";
    bool breather = false;
    for (std::size_t i = 1; i < spawns.size(); ++i) {
        // The gap belongs to the earlier construct of the pair: if one at x = 10 chose a gap of 8,
        // the next may not appear before x = 18.
        EXPECT_GE(spawns[i].x - spawns[i - 1].x, spawns[i - 1].gap) << "construct " << i;
        EXPECT_GE(spawns[i - 1].gap, spacing->minimumGap);
        // The first construct of a wave after the first comes after the long gap.
        if (spawns[i - 1].gap == Product::DifficultyConfig::instance->spacingAfterWave) {
            // The two floats are compared exactly, which matches when the configured value was
            // carried over unchanged.
            breather = true;
        }
    }
    EXPECT_TRUE(breather) << spawns.size() << " constructs and no wave ended";
    // The last layouts have landed on the ground (none fell through) and the early ones
    // behind the camera went back to their pools.
    int active = 0;
    std::size_t copies = 0;
    for (const GameObjectPool* pool :
         {game->obstaclesPool, game->creaturesPool, game->sunstonesPool}) {
        copies += pool->pool.size();
        for (const Platform::GameObject* object : pool->pool) {
            // Copies waiting in a pool are skipped, since their positions say nothing about the
            // layout.
            if (!object->activeInHierarchy()) continue;
            ++active;
            // Allows half a unit below ground level; an obstacle that fell through would be far
            // lower by now.
            EXPECT_GT(object->transform().position().y, -0.5f) << object->name();
            // Anything more than 25 units behind the camera should have been returned already.
            EXPECT_GT(object->transform().position().x, camera.position().x - 25) << object->name();
        }
    }
    EXPECT_GT(active, 0);
    // Fewer active copies than copies in all means that some are waiting in their pools.
    EXPECT_LT(active, static_cast<int>(copies));
}

// Running at the level's temple, the obstacles stop short of it: none is laid at or past
// its front (half the temple's width before it), though they come up to it.
TEST_F(MainSceneTest, NoObstacleIsLaidInFrontOfTheTemple) {
    ASSERT_NE(game, nullptr);
    StartRun();
    ASSERT_EQ(game->spawner->levelEnd, game->levelEnd);
    game->mainCamera->SetTarget(nullptr);
    game->sun->velocity = {0, 0};
    game->spawner->gameObject().SetActive(true);
    Platform::Transform& camera = game->mainCamera->transform();
    // The temple 80 ahead of the camera rather than at the end of the level.
    game->levelEnd->Reset(camera.position().x + 80);
    const float front = game->levelEnd->FrontX();
    EXPECT_FLOAT_EQ(front, game->levelEnd->transform().position().x - 3.5f);

    std::set<const Platform::GameObject*> seen;
    float furthest = -1e9f;
    // On at 6 units a second until the spawner's area is past the temple.
    for (int i = 0; i < 60 * 25 && camera.position().x < front + 20; ++i) {
        Platform::Vector3 at = camera.position();
        at.x += 6 * static_cast<float>(kFrame);
        camera.SetPosition(at);
        Frames(1);
        for (const GameObjectPool* pool :
             {game->obstaclesPool, game->creaturesPool, game->sunstonesPool}) {
            for (const Platform::GameObject* object : pool->pool) {
                if (!object->activeInHierarchy()) {
                    seen.erase(object);
                } else if (seen.insert(object).second) {
                    const float x = object->transform().position().x;
                    EXPECT_LT(x, front) << object->name() << " laid at " << x;
                    furthest = std::max(furthest, x);
                }
            }
        }
    }
    EXPECT_GE(camera.position().x, front + 20) << "the camera ran past the temple";
    EXPECT_TRUE(game->spawner->stoppedAtTemple());
    EXPECT_GT(furthest, front - 30) << "obstacles came up to the temple";
}

// The start cinematic's distance text is drawn over the in-run screen's score and best
// panels, once, where the world puts it.
TEST_F(MainSceneTest, TheCinematicsDistanceIsDrawnAboveTheScoreAndBestPanels) {
    ASSERT_NE(game, nullptr);
    state->Highscore = 900;
    StartRun();
    // A frame as the window draws it: the world, then the canvas.
    auto frame = [this] {
        Platform::DrawList list;
        runtime.GetService<Platform::RenderSystem>().BuildDrawList(runtime, list);
        runtime.GetService<Platform::CanvasSystem>().BuildDrawList(list);
        return list;
    };
    auto indexOf = [](const Platform::DrawList& list, const std::string& text) {
        int found = -1;
        for (std::size_t i = 0; i < list.texts.size(); ++i) {
            if (list.texts[i].text == text) {
                EXPECT_EQ(found, -1) << "\"" << text << "\" drawn twice";
                found = static_cast<int>(i);
            }
        }
        return found;
    };
    const Platform::DrawList list = frame();
    const int distance = indexOf(list, "500 M");
    ASSERT_GE(distance, 0) << "level 1 is 500 long";
    for (const char* panel : {"Score", "Best", "900"}) {
        const int at = indexOf(list, panel);
        ASSERT_GE(at, 0) << panel;
        EXPECT_GT(distance, at) << panel;
    }
    // At the world text's screen point, as large as the world would draw it.
    const Platform::TextMesh* world = game->cinematic->distanceText;
    const Platform::Camera* camera = Platform::Camera::main();
    const Platform::Vector3 point = camera->WorldToScreenPoint(world->transform().position());
    const Platform::TextRun& run = list.texts[static_cast<std::size_t>(distance)];
    EXPECT_NEAR(run.position.x, point.x, 1);
    EXPECT_NEAR(run.position.y, point.y, 1);
    EXPECT_NEAR(run.fontSize, world->fontSize() * camera->pixelsPerUnit(),
                Platform::Canvas::DefaultScaleFactor());
    EXPECT_EQ(run.color, world->color());

    // Once the cinematic is over the text is gone; in the pause menu the world draws it.
    game->cinematic->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(indexOf(frame(), "500 M"), -1);
    game->cinematic->gameObject().SetActive(true);
    Zelkor::UI::UIManager::instance->ToggleMenu(Zelkor::UI::Menu::PauseMenu);
    Seconds(1);
    EXPECT_TRUE(world->enabled());
}

// The backdrop follows the current level's graphics variant.
TEST_F(MainSceneTest, TheBackdropShowsTheCurrentLevelsVariant) {
    StartRun();
    auto* variants = runtime.FindObjectOfType<Content::BackdropVariants>();
    ASSERT_NE(variants, nullptr);
    // The fixture starts the player at level 1, which uses this variant.
    EXPECT_EQ(variants->shown(), "sandstone");
    ASSERT_FALSE(variants->ground.empty());
    // Kept from before the level change, to prove that the drawn sprite changes and not just the
    // name reported by shown().
    const auto sandstoneGround = variants->ground[0]->sprite();

    // Level 5 is the first of the jungle (levels/levels.json).
    state->CurrentLevel = 5;
    // Nothing is told about the new level; a single frame must be enough for the backdrop to
    // notice it.
    Frames(1);
    EXPECT_EQ(variants->shown(), "jungle");
    EXPECT_NE(variants->ground[0]->sprite(), sandstoneGround);
    // Jumps several levels at once, so the variant has to follow from the level number and not
    // from stepping through the levels.
    state->CurrentLevel = 12;
    Frames(1);
    EXPECT_EQ(variants->shown(), "glacier");
}

// At game over the sky takes the camera up over the place where the run ended.
TEST_F(MainSceneTest, TheGameOverSkyLiftsTheCameraOverTheRun) {
    ASSERT_NE(game, nullptr);
    StartRun();
    // 12 units of travel take the camera away from its start. Without them, a sky that lifted it
    // over the starting point could pass the check on x. Travel also detaches the camera from the
    // player.
    Travel(6, 2);
    // Noted before game over, as the place the camera has to stay above.
    const float x = game->mainCamera->transform().position().x;
    game->OnGameOver();
    // As the run controller does at game over.
    game->sky->gameObject().SetActive(true);
    Seconds(2);
    const Platform::Vector3 camera = game->mainCamera->transform().position();
    EXPECT_NEAR(camera.x, x, 1.0f);
    const float height = Content::SceneValues::LoadAssets().world.sky.height;
    // 80 percent of the configured height is enough, so the rise need not be quite finished after
    // two seconds.
    EXPECT_GT(camera.y, height * 0.8f);
}

// A new player's first launch: the first menu is the in-run menu, which starts the
// tutorial run before the engine sets up its music; the run's track must be the one heard.
class FirstLaunchTest : public SceneWorld {
protected:
    FirstLaunchTest() {
        state->Visits = 1;
        state->Games = 0;
        Platform::Random::Seed(7);
        runtime.LoadScene(Content::MainScene::kName);
    }
    static float Volume(int channel) {
        return Zelkor::Audio::AudioManager::instance->musicSources.at(
                                                          static_cast<std::size_t>(channel))
            ->volume();
    }
};

TEST_F(FirstLaunchTest, TheTutorialRunPlaysTheGameTrackNotTheMenuTrack) {
    Seconds(2);
    ASSERT_NE(GameImpl::instance, nullptr);
    ASSERT_TRUE(GameImpl::instance->hasStarted());
    EXPECT_EQ(Zelkor::UI::UIManager::instance->currentMenu, Zelkor::UI::Menu::GameGuiMenu);
    EXPECT_FLOAT_EQ(Volume(Product::GameEngine::GAME_MUSIC_INDEX), 1);
    EXPECT_FLOAT_EQ(Volume(Product::GameEngine::MENU_MUSIC_INDEX), 0);
    EXPECT_FLOAT_EQ(Volume(Product::GameEngine::AMBIENCE_MUSIC_INDEX), 0);
}

}  // namespace ContentScenes

namespace ContentScenes {

// The first menu the engine shows is made while the scene loads, inactive, and is the very
// screen that comes in on the first frame: the scene's start menu, or the in-run menu on
// the first visit.
TEST_F(SceneWorld, TheFirstMenuIsMadeWhileTheSceneLoads) {
    struct Case {
        std::uint32_t visits;
        const char* menu;
    };
    for (const Case& c : {Case{3, "MainMenu"}, Case{1, "GameGuiMenu"}}) {
        SCOPED_TRACE(c.menu);
        state->Visits = c.visits;
        runtime.LoadScene(Content::MainScene::kName);
        Platform::GameObject* canvas = Platform::GameObject::Find(Content::CanvasBuilder::kName);
        ASSERT_NE(canvas, nullptr);
        Platform::GameObject* screen = nullptr;
        for (std::size_t i = 0; i < canvas->childCount(); ++i) {
            if (canvas->GetChild(i)->name() == c.menu) screen = canvas->GetChild(i);
        }
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->activeInHierarchy());
        Frames(1);
        EXPECT_TRUE(screen->activeInHierarchy());
        EXPECT_EQ(Zelkor::UI::UIManager::instance->GetMenu(Zelkor::UI::UIManager::instance->currentMenu,
                                                          false),
                  screen->GetComponent<Zelkor::UI::ZelkorMenu>());
    }
}

}  // namespace ContentScenes
