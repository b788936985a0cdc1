/*
 * Drives a run controller through creation, start, scoring, death, save-me offer, victory and game
 * over inside a live scene. The base fixture builds that scene and switches the controller on
 * last; one derived fixture adds a runner, weapons and bullets, the other adds the sun, spawner
 * and sky afterwards. Tests set up the shared `state`, then call the controller directly or raise
 * the static events it listens to, and move time on with `Seconds` or `Frames`. They then read
 * `state`, the reported events and the clips played. Time scale and the config tables are static,
 * so the fixture's destructor puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "GameImplTestSupport.h"
#include "audio/GameAudio.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolCollection.h"
#include "economy/GameShop.h"
#include "gameplay/Engine.h"
#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/Bullet.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/GameOverSky.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/Parallaxer.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/SunCollider.h"
#include "gameplay/world/Sunstone.h"
#include "gameplay/world/Weapon.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "social/GameAchievements.h"
#include "ui/Menu.h"
#include "ui/InterstitialPopups.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/EnumNames.h"
#include "world/PlayerTestSupport.h"

using Product::GameEngine;
using Product::GameImpl;
using Product::Gameplay::LevelEnd;
using Product::Gameplay::ObstacleType;
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;

namespace {

using Clips = Product::Audio::GameAudio;

// The main scene around a run controller: three levels (500, 700 and 900 long), the game
// engine with its leaderboard, the menu manager with the run's screens, a temple, a
// camera with a parallax layer, two pools, and the controller with the game's sounds.
class GameImplTest : public RunTesting::RunWorld {
protected:
    GameImplTest() : GameImplTest(false) {}
    // With `withPlayer`: the runner as the main scene builds it, the shop, weapon and bullet
    // tables, and a bullets pool.
    explicit GameImplTest(bool withPlayer) {
        Platform::Screen::SetSize(960, 540);
        // The lengths add up to the score range of each level: level 1 runs from 0 to 500, level 2
        // from 500 to 1200 and level 3 from 1200 to 2100. Many expected scores below rest on these
        // sums, so changing a length here means recomputing them.
        Levels({{500, "sand"}, {700, "moss"}, {900, "ice"}});
        // Each screen gets a template with a bare ZelkorMenu at its root. The name is built from
        // the enum's own text, so it follows the enum value instead of repeating it as a literal.
        for (Menu menu :
             {Menu::GameOverMenu, Menu::SaveMePopup, Menu::WinChallengePopup, Menu::GameGuiMenu}) {
            runtime.RegisterTemplate(
                "Menus/" + Zelkor::Utils::EnumText(menu),
                [](Platform::GameObject& root) { root.AddComponent<Zelkor::UI::ZelkorMenu>(); });
        }
        Platform::GameObject* canvasObject = Platform::GameObject::Create("Canvas");
        // The component is made on an inactive object, receives its canvas, and only then is
        // switched on, so whatever it does on activation finds the field filled. The other
        // `Inactive` uses in this fixture follow the same order.
        menus = &Inactive<UIManager>("Menus");
        menus->canvas = &canvasObject->AddComponent<Platform::Canvas>();
        menus->gameObject().SetActive(true);

        Challengers();
        engine = &Inactive<GameEngine>("Engine");
        engine->gameObject().SetActive(true);

        Platform::GameObject* temple = Platform::GameObject::Create("Temple");
        // The object is switched off before LevelEnd is added and stays off until a run that has a
        // temple shows it. Tests read `activeSelf` to tell whether a run placed one.
        temple->SetActive(false);
        temple->AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
        levelEnd = &temple->AddComponent<LevelEnd>();

        cameraObject = Platform::GameObject::Create("Camera");
        cameraObject->transform().SetPosition({0, 2, -10});
        camera = &cameraObject->AddComponent<Zelkor::Gameplay::SmoothCameraFollow>();
        Platform::GameObject* scrollers = Platform::GameObject::Create("Scrollers");
        // Its place under Scrollers is what lets the controller find this layer: the controller is
        // given only that group's transform, and its `parallaxers` list then holds this one entry.
        auto& layer = Inactive<Zelkor::Gameplay::Parallaxer>("Hills", scrollers);
        layer.target = &cameraObject->transform();
        layer.parallaxFactor = {1, 0, 0};
        layer.gameObject().SetActive(true);
        parallaxer = &layer;

        // The pooled object is empty because the tests look only at whether pooled objects are
        // active. The template has to be registered before `MakePool`, which looks it up by name.
        runtime.RegisterTemplate("Pooled/Thing", [](Platform::GameObject&) {});
        obstacles = MakePool("Obstacles");
        effects = MakePool("Effects");
        auto& effectPools = Platform::GameObject::Create("EffectPools")
                                ->AddComponent<Zelkor::Collections::PoolCollection>();
        // The effects pool reaches the controller through this collection, while the obstacles
        // pool is assigned to it directly, so the reset test covers both routes.
        effectPools.pools = {effects};

        if (withPlayer) {
            // Weapon and suit are chosen, and the shop and tables exist, before the player is
            // built, so nothing the player does while being set up runs without them.
            state->CurrentWeapon = "com.zelkor.mirkzal.normal";
            state->CurrentSuit = "com.zelkor.mirkzal.suitnormal";
            Platform::GameObject::Create("Shop")->AddComponent<Product::GameShop>();
            Platform::GameObject::Create("Weapons")->AddComponent<Product::WeaponsConfig>();
            Platform::GameObject::Create("Bullets")->AddComponent<Product::BulletsConfig>();
            // Gravity, the joint and the wheel's simulation are all turned off so that the runner
            // stays where `MovePlayerTo` puts it. Otherwise physics could shift it between the
            // move and the score check, and exact scores such as 33 or 12 would drift.
            Platform::Physics::SetGravity({0, 0});
            rig = PlayerTesting::BuildPlayer({0, 0, 0}, true);
            rig.joint->SetEnabled(false);
            rig.wheelBody->SetSimulated(false);
            runtime.RegisterTemplate("Pooled/Bullet", [](Platform::GameObject& root) {
                root.AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
                root.AddComponent<Platform::CircleCollider2D>();
                root.AddComponent<Platform::SpriteRenderer>();
                root.AddComponent<Product::Gameplay::Bullet>();
            });
            auto& pool = Inactive<Zelkor::Collections::GameObjectPool>("Bullets");
            pool.pooledObjectPrefab = runtime.FindTemplate("Pooled/Bullet");
            // Six bullets leave room to spare: no test fires more than two shots in a run, and
            // each shot takes one bullet.
            pool.poolSize = 6;
            pool.gameObject().SetActive(true);
            bullets = &pool;
        }

        // The controller comes last and inactive because it links all the objects above, and it
        // must have its references before it is switched on: it publishes itself and collects the
        // parallax layers by the time the first test looks. In the plain fixture `bullets` is
        // still null here and `rig` is untouched, so the controller runs without a runner.
        run = &Inactive<GameImpl>("Run");
        run->player = rig.player;
        run->bulletsPool = bullets;
        run->mainCamera = camera;
        run->levelEnd = levelEnd;
        run->scrollersGroup = &scrollers->transform();
        run->obstaclesPool = obstacles;
        run->breakdownEffectPools = &effectPools;
        run->highscoreEndGameSound = Clips::Sound(Clips::kHighscoreEndGame);
        run->gameOverSound = Clips::Sound(Clips::kGameOver);
        run->gameStartSound = Clips::Sound(Clips::kGameStart);
        run->victorySound = Clips::Sound(Clips::kVictory);
        run->jumpSound = Clips::Sound(Clips::kJump);
        run->sunstoneDestroyedSound = Clips::Sound(Clips::kSunstoneDestroyed);
        run->sunstoneHitSound = Clips::Sound(Clips::kSunstoneHit);
        run->sunstoneTakenSounds = Clips::Sounds(Clips::kSunstoneTaken);
        run->rockKilledSound = Clips::Sound(Clips::kRockKilled);
        run->woodKilledSounds = Clips::Sounds(Clips::kWoodKilled);
        run->creatureKilledSounds = Clips::Sounds(Clips::kCreatureKilled);
        run->bigCreatureKilledSound = Clips::Sound(Clips::kBigCreatureKilled);
        run->creatureHitSound = Clips::Sound(Clips::kCreatureHit);
        run->bigCreatureHitSound = Clips::Sound(Clips::kBigCreatureHit);
        run->rockLaserSound = Clips::Sound(Clips::kRockLaser);
        run->woodLaserSound = Clips::Sound(Clips::kWoodLaser);
        run->creatureLaserSound = Clips::Sound(Clips::kCreatureLaser);
        run->bigCreatureLaserSound = Clips::Sound(Clips::kBigCreatureLaser);
        run->playerLaserSound = Clips::Sound(Clips::kPlayerLaser);
        run->gameObject().SetActive(true);
        // One frame lets start-up work finish. `Played` returns the clips heard since its last
        // call and forgets them, so calling it here and dropping the result keeps set-up sounds
        // out of the first check. Tests do the same after StartNewGame to drop the start sound.
        Frames(1);
        Played();
    }
    // These three are static and outlive the test. A test that ended with time stopped, as a
    // save-me offer leaves it, would freeze the next one, and leftover weapon or bullet types
    // would mix with the tables the next fixture builds.
    ~GameImplTest() override {
        Platform::Time::SetTimeScale(1);
        Product::WeaponsConfig::weaponTypes.clear();
        Product::BulletsConfig::bulletTypes.clear();
    }

    // Makes a pool of three objects. The result points to a component in the scene, so callers
    // must not delete it.
    Zelkor::Collections::GameObjectPool* MakePool(const std::string& name) {
        auto& pool = Inactive<Zelkor::Collections::GameObjectPool>(name);
        pool.pooledObjectPrefab = runtime.FindTemplate("Pooled/Thing");
        pool.poolSize = 3;
        pool.gameObject().SetActive(true);
        return &pool;
    }
    // Ends only when the pool hands out null, so it relies on a pool that runs dry; one that grew
    // on demand would keep it looping. The objects are switched on because `HasActiveObjects` is
    // what the reset tests check.
    static void TakeAll(Zelkor::Collections::GameObjectPool* pool) {
        while (Platform::GameObject* object = pool->BorrowGameObject()) object->SetActive(true);
    }

    // A run played for `seconds` and ended at game over (as the sun ends it).
    void PlayAndLose(double seconds) {
        // Calls OnGameOver directly, so neither the save-me offer nor the delay that follows
        // OnPlayerKilled plays a part, and the run lasts just the given time.
        run->StartNewGame();
        Seconds(seconds);
        run->OnGameOver();
    }

    // Compares reported values as text whatever their stored type: numbers appear as plain digits,
    // booleans as "True" or "False".
    static std::string Text(const Zelkor::Reporting::EventRecord& record, const std::string& key) {
        return record->Get(key).ToString();
    }

    // Plain pointers into the scene, none of them deleted by the fixture. A test that destroys the
    // controller's object leaves `run` dangling and must not use it afterwards.
    UIManager* menus = nullptr;
    GameEngine* engine = nullptr;
    LevelEnd* levelEnd = nullptr;
    Platform::GameObject* cameraObject = nullptr;
    Zelkor::Gameplay::SmoothCameraFollow* camera = nullptr;
    Zelkor::Gameplay::Parallaxer* parallaxer = nullptr;
    Zelkor::Collections::GameObjectPool* obstacles = nullptr;
    Zelkor::Collections::GameObjectPool* effects = nullptr;
    GameImpl* run = nullptr;
    // Filled only when the fixture is built with a player, as is `bullets` below; tests on the
    // plain fixture must not touch either.
    PlayerTesting::Rig rig;
    Zelkor::Collections::GameObjectPool* bullets = nullptr;
};

TEST_F(GameImplTest, CreationPublishesTheControllerWithoutARun) {
    EXPECT_EQ(GameImpl::instance, run);
    EXPECT_EQ(Zelkor::Gameplay::Game::instance, run);
    EXPECT_FALSE(run->hasStarted());
    EXPECT_FALSE(run->isRunning());
    EXPECT_FALSE(UIManager::RunExists());
    ASSERT_EQ(run->parallaxers.size(), 1u);
    EXPECT_EQ(run->parallaxers[0], parallaxer);
    // The group's only child is a parallax layer, and it is listed among the parallaxers alone,
    // not among the scrollers as well.
    EXPECT_TRUE(run->scrollers.empty());
}

TEST_F(GameImplTest, ResetPutsTheWorldBackAtTheLevelStart) {
    state->CurrentLevel = 2;
    TakeAll(obstacles);
    TakeAll(effects);
    ASSERT_TRUE(obstacles->HasActiveObjects());
    levelEnd->gameObject().SetActive(true);
    cameraObject->transform().SetPosition({300, 2, -10});
    // This frame lets the parallax layer move along with the camera to 300 before time is stopped.
    // Without it the layer might never have left 0, and the check on its return would prove
    // nothing.
    Frames(1);
    Platform::Time::SetTimeScale(0);
    run->saveMePrice = 5700;
    run->coinsEarnedInGame = 12;

    run->ResetGame();

    EXPECT_FALSE(obstacles->HasActiveObjects());
    EXPECT_FALSE(effects->HasActiveObjects());
    EXPECT_FALSE(levelEnd->gameObject().activeSelf());
    EXPECT_EQ(Platform::Time::timeScale(), 1);
    EXPECT_EQ(run->saveMePrice, GameImpl::BASE_SAVE_ME_PRICE);
    EXPECT_EQ(run->coinsEarnedInGame, 0);
    // Level 2 starts where level 1's 500 ends and finishes at 500 + 700 = 1200. With no runner in
    // the scene the score rests on the level's start.
    EXPECT_EQ(run->baseDistance, 500);
    EXPECT_EQ(run->maxScore, 1200);
    EXPECT_EQ(run->score(), 500);
    EXPECT_FALSE(run->completedTutorial);
    EXPECT_EQ(cameraObject->transform().localPosition().x, 0);
    EXPECT_EQ(cameraObject->transform().localPosition().y, 2);
    EXPECT_EQ(cameraObject->transform().localPosition().z, -10);
    // The parallax layer follows the camera back at once.
    EXPECT_NEAR(parallaxer->transform().position().x, 0, 1e-3);
    // After a reset the per-frame step is the stopped one, so frames that pass before the next
    // StartNewGame do not run the game.
    EXPECT_EQ(run->updateFunction().step, &GameImpl::UpdateStopped);
    EXPECT_FALSE(run->hasStarted());
}

TEST_F(GameImplTest, TheScoreFactorScalesTheLevelsLength) {
    run->DISTANCE_TO_SCORE_FACTOR = 2;
    state->CurrentLevel = 2;
    run->ResetGame();
    EXPECT_EQ(run->baseDistance, 500);
    // Only the current level's length is multiplied: 700 x 2 = 1400 on top of an unscaled start of
    // 500, giving 1900.
    EXPECT_EQ(run->maxScore, 500 + 1400);
    run->startScoreFromDistance = 10;
    EXPECT_FLOAT_EQ(run->GetXOfEndOfLevel(), 2 * 700 + 10);
    EXPECT_FLOAT_EQ(run->GetXFromDistanceInLevel(100), 2 * 100 + 10);
    EXPECT_FLOAT_EQ(run->GetDistanceInCurrentLevel(700), (700 - 500) / 2.0f);
}

TEST_F(GameImplTest, AFirstRunStartsWithTheHighScoreBroken) {
    struct Case {
        std::uint32_t level, highscore;
        bool broken;
    };
    // A reset marks the high score as broken when the stored one equals the level's starting
    // score: 0 in level 1, 500 in level 2. One point less, 499 in level 2, leaves the mark clear,
    // and so does 1300 in level 3, which starts at 1200.
    for (const Case& c : {Case{1, 0, true}, Case{1, 10, false}, Case{2, 500, true},
                          Case{2, 499, false}, Case{3, 1300, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.highscore));
        state->CurrentLevel = c.level;
        state->Highscore = c.highscore;
        run->ResetGame();
        EXPECT_EQ(run->highscoreBroken(), c.broken);
    }
}

TEST_F(GameImplTest, StartingARunCountsItPlacesTheTempleAndReportsIt) {
    // Leftovers from earlier play are planted first: two games counted, both shop flags raised and
    // a completed level. The checks below then show that the start itself clears the flags and
    // adds one game, 2 becoming 3.
    state->Games = 2;
    state->CurrentWeapon = "com.zelkor.mirkzal.triple";
    Product::GameShop::haveNewGun = true;
    Product::GameShop::haveNewSuit = true;
    run->completedLevel = true;

    run->StartNewGame();

    EXPECT_TRUE(run->hasStarted());
    EXPECT_TRUE(run->isRunning());
    EXPECT_TRUE(UIManager::RunExists());
    EXPECT_EQ(state->Games, 3u);
    EXPECT_FALSE(run->completedLevel);
    EXPECT_FALSE(Product::GameShop::haveNewGun);
    EXPECT_FALSE(Product::GameShop::haveNewSuit);
    EXPECT_EQ(run->startScoreFromDistance, 0);
    EXPECT_FLOAT_EQ(run->startTime, static_cast<float>(Platform::Time::time()));
    EXPECT_TRUE(levelEnd->gameObject().activeSelf());
    // The temple stands one level length past the point where scoring starts, here 0 + 500.
    EXPECT_FLOAT_EQ(levelEnd->transform().position().x, 500);
    EXPECT_TRUE(PlayedClip(Clips::kGameStart));

    const auto started = Events("GameStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0]->Get("level").Is<std::int64_t>());  // unsigned
    EXPECT_EQ(Text(started[0], "level"), "1");
    EXPECT_EQ(Text(started[0], "type"), "com.zelkor.mirkzal.triple");

    Seconds(1.1);  // the game music fades in
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::GAME_MUSIC_INDEX), 1);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 0);
}

TEST_F(GameImplTest, TheLastLevelAndALevelWithoutLengthHaveNoTemple) {
    state->CurrentLevel = 3;  // the last one
    run->StartNewGame();
    EXPECT_FALSE(levelEnd->gameObject().activeSelf());
    EXPECT_EQ(run->maxScore, 500 + 700 + 900);

    // The length is changed in the live config after the controller was created. The second start
    // has to read it afresh, and a length of 0 gives no temple even though level 1 is not the last
    // level.
    Product::LevelsConfig::instance->levels[0].distanceInLevel = 0;
    state->CurrentLevel = 1;
    run->StartNewGame();
    EXPECT_FALSE(levelEnd->gameObject().activeSelf());
}

// The same scene with the runner, its weapons and a bullets pool.
class GameImplRunnerTest : public GameImplTest {
protected:
    GameImplRunnerTest() : GameImplTest(true) {}

    // The player fires its weapon (as Player::Shoot raises it).
    void Shoot() {
        // Raises the static event directly, so the shot does not depend on whether the player
        // itself would fire now. The controller hears it through its own subscription, as it would
        // a real shot.
        Product::Gameplay::Player::OnShoot.Raise({1, 1},
                                                 Product::WeaponsConfig::GetWeapon("blaster"));
    }
    // Moves the transform without running a frame, so a `score()` call right after it has to work
    // from the position at that moment.
    void MovePlayerTo(float x) { rig.object->transform().SetPosition({x, 0, 0}); }
    // Counts the active objects in the pool's own list; a bullet that has been switched off again
    // no longer counts.
    int BulletsOut() const {
        int out = 0;
        for (Platform::GameObject* bullet : bullets->pool) out += bullet->activeSelf() ? 1 : 0;
        return out;
    }
};

// The score as the run reads it, and the gems total whenever the run credits gems, reach
// the achievements (here signed out, so only their lists move).
TEST_F(GameImplRunnerTest, TheRunOffersItsScoreAndTheCreditedGemsTotalToTheAchievements) {
    using Kind = Zelkor::Social::SocialConfig::Achievement;
    auto& achievements = Platform::GameObject::Create("Achievements")
                             ->AddComponent<Product::Social::GameAchievements>();
    for (const bool addedAfterGame : {false, true}) {
        SCOPED_TRACE(addedAfterGame ? "after the game" : "at once");
        // Both lists are replaced on each pass because the previous pass moved their indexes
        // forward, and those would carry over.
        achievements.scoreAchievements = {};
        achievements.scoreAchievements.achievements = {{Kind::Score100, "s100", 100, false, false},
                                                       {Kind::Score500, "s500", 500, false, false},
                                                       {Kind::Score1000, "s1000", 1000, false, false}};
        achievements.coinsAchievements = {};
        achievements.coinsAchievements.achievements = {{Kind::Coins1000, "c45", 45, false, false}};
        run->areCoinsAddedAfterGame = addedAfterGame;
        // Doubling is off so that 5 gems add exactly 5: 40 + 5 = 45 just meets the gem
        // achievement's threshold. With doubling the total would overshoot it.
        state->DoubleCoins = false;
        state->CurrentLevel = 2;
        state->TotalCoinsEarned = 40;
        run->StartNewGame();
        // A tutorial scores nothing until it ends, so it must be off before the scores below are
        // read.
        run->showingTutorial = false;
        ASSERT_TRUE(run->isRunning());
        MovePlayerTo(run->startScoreFromDistance);
        EXPECT_EQ(run->score(), 500);
        // Starting at 500 passes the thresholds 100 and 500 together, so the index jumps to 2
        // before the runner has covered any distance.
        EXPECT_EQ(achievements.scoreAchievements.index, 2) << "level 2 starts at 500";
        // A distance of 500 into level 2 is worth 500 + 500 = 1000 points, exactly the third
        // threshold; reaching a threshold is enough.
        MovePlayerTo(run->GetXFromDistanceInLevel(500));
        EXPECT_EQ(run->score(), 1000);
        EXPECT_EQ(achievements.scoreAchievements.index, 3);
        run->OnCollectedCoins(5);
        // The achievement follows the moment of crediting, not of collecting. Gems added at once
        // bring the total to 45 here; gems held back leave it at 40, and the index moves only with
        // the game over below.
        EXPECT_EQ(achievements.coinsAchievements.index, addedAfterGame ? 0 : 1);
        run->OnGameOver();
        EXPECT_EQ(state->TotalCoinsEarned, 45u);
        EXPECT_EQ(achievements.coinsAchievements.index, 1);
    }
    Platform::GameObject::DestroyImmediate(&achievements.gameObject());
}

TEST_F(GameImplRunnerTest, ATutorialRunHasNoTempleUntilItEnds) {
    run->showingTutorial = true;
    // Both marks are set beforehand to show that the start clears them. The tutorial ends only
    // when a jump and a shot have both been seen, so a stale mark would let a single action finish
    // it.
    run->tutorialJump = true;
    run->tutorialShoot = true;
    run->StartNewGame();
    EXPECT_FALSE(run->tutorialJump);
    EXPECT_FALSE(run->tutorialShoot);
    EXPECT_FALSE(levelEnd->gameObject().activeSelf());

    run->OnPlayerJump();
    EXPECT_TRUE(run->tutorialJump);
    EXPECT_TRUE(run->showingTutorial);
    run->OnPlayerJump();  // a second jump does not complete it
    EXPECT_TRUE(run->showingTutorial);
    EXPECT_FALSE(levelEnd->gameObject().activeSelf());

    Shoot();
    EXPECT_FALSE(run->showingTutorial);
    EXPECT_TRUE(run->completedTutorial);
    EXPECT_TRUE(levelEnd->gameObject().activeSelf());
}

TEST_F(GameImplRunnerTest, TheTutorialEndsAtTheSecondKindOfActionWhicheverComesFirst) {
    for (bool shootFirst : {false, true}) {
        SCOPED_TRACE(shootFirst);
        // Set again on each pass, since finishing the tutorial clears it, and set before
        // StartNewGame, which decides from it whether the run is a tutorial.
        run->showingTutorial = true;
        run->StartNewGame();
        if (shootFirst) {
            Shoot();
        } else {
            run->OnPlayerJump();
        }
        EXPECT_TRUE(run->showingTutorial);
        if (shootFirst) {
            run->OnPlayerJump();
        } else {
            Shoot();
        }
        EXPECT_FALSE(run->showingTutorial);
        EXPECT_TRUE(run->completedTutorial);
    }
}

TEST_F(GameImplTest, JumpsPlayTheirSound) {
    run->StartNewGame();
    Played();
    run->OnPlayerJump();
    EXPECT_EQ(Played(), (std::vector<std::string>{Clips::kJump}));
}

TEST_F(GameImplTest, SaveMePricesGrowByAFactorOfOnePointEightInHundreds) {
    int price = GameImpl::BASE_SAVE_ME_PRICE;
    std::vector<int> prices{price};
    // Each price is multiplied by 1.8 and cut down to whole hundreds: 1000 gives 1800, 1800 gives
    // 3240 and so 3200, 3200 gives 5760 and so 5700. Each step starts from the rounded price, so
    // the rounding carries forward.
    for (int i = 0; i < 5; ++i) prices.push_back(price = GameImpl::NextSaveMePrice(price));
    EXPECT_EQ(prices, (std::vector<int>{1000, 1800, 3200, 5700, 10200, 18300}));
    // 1.8 times the largest int does not fit in an int. The result must still be a positive
    // multiple of 100, never a wrapped negative price that anyone could pay.
    EXPECT_EQ(GameImpl::NextSaveMePrice(std::numeric_limits<int>::max()) % 100, 0);
    EXPECT_GT(GameImpl::NextSaveMePrice(std::numeric_limits<int>::max()), 0);
}

TEST_F(GameImplTest, ACaughtPlayerWhoCanPayIsOfferedOnceARunAndTheRunIsHeld) {
    // Exactly the base price: having just enough counts as being able to pay.
    state->Coins = 1000;
    run->StartNewGame();
    run->OnPlayerKilled();
    EXPECT_TRUE(run->offeringSaveMe());
    EXPECT_TRUE(menus->IsPopupShown(Menu::SaveMePopup));
    EXPECT_EQ(Platform::Time::timeScale(), 0);
    // Held: the game over's delay does not run out, however long the player thinks.
    Seconds(30);
    EXPECT_TRUE(run->hasStarted());
    EXPECT_TRUE(Events("GameOver").empty());

    run->OnSaveMeActivated();
    EXPECT_FALSE(run->offeringSaveMe());
    EXPECT_EQ(Platform::Time::timeScale(), 1);
    EXPECT_TRUE(run->isRunning());
    EXPECT_EQ(run->saveMePrice, 1800);
    Seconds(1);
    EXPECT_FALSE(menus->IsPopupShown(Menu::SaveMePopup));
    // Hiding the popup on the way did not end the run: its listener had gone.
    EXPECT_TRUE(run->hasStarted());

    // Caught again in the same run: no second offer, the game over follows.
    run->OnPlayerKilled();
    EXPECT_FALSE(run->offeringSaveMe());
    EXPECT_FALSE(menus->IsPopupShown(Menu::SaveMePopup));
    // The 0.1 takes the clock just past the delay, so the check does not hang on which frame the
    // game over falls in.
    Seconds(GameImpl::GAME_OVER_DELAY_IN_SECONDS + 0.1);
    EXPECT_FALSE(run->hasStarted());
    EXPECT_EQ(Events("GameOver").size(), 1u);

    // The next run offers again, at the base price.
    run->StartNewGame();
    EXPECT_EQ(run->saveMePrice, 1000);
    run->OnPlayerKilled();
    EXPECT_TRUE(run->offeringSaveMe());
}

TEST_F(GameImplTest, APlayerShortOfThePriceIsNotOfferedTheSaveMe) {
    // One coin below the base price. Without an offer time keeps running, and the ordinary delay
    // leads to the game over.
    state->Coins = 999;
    run->StartNewGame();
    run->OnPlayerKilled();
    EXPECT_FALSE(run->offeringSaveMe());
    EXPECT_EQ(Platform::Time::timeScale(), 1);
    Seconds(GameImpl::GAME_OVER_DELAY_IN_SECONDS + 0.1);
    EXPECT_FALSE(menus->IsPopupShown(Menu::SaveMePopup));
    EXPECT_FALSE(run->hasStarted());
    EXPECT_EQ(Events("GameOver").size(), 1u);
}

TEST_F(GameImplTest, EachSaveMeRaisesThePriceAndARunStartsAtTheBasePrice) {
    run->StartNewGame();
    for (int price : {1800, 3200, 5700}) {
        // Called with no offer open, so this tests the price step alone: every activation raises
        // it, and only a new start brings it back to 1000.
        run->OnSaveMeActivated();
        EXPECT_EQ(run->saveMePrice, price);
    }
    run->StartNewGame();
    EXPECT_EQ(run->saveMePrice, 1000);
}

TEST_F(GameImplTest, DismissingTheSaveMePopupEndsTheRunOtherPopupsDoNot) {
    run->StartNewGame();
    // Attaches the listener by hand, without opening a popup, so the raised events alone decide.
    // The listener hears every popup that closes, must pick out the save-me one, and goes away
    // after that first match.
    run->ListenForSaveMeDismissed();
    UIManager::OnAfterPopupHidden.Raise(Menu::WinChallengePopup);
    EXPECT_TRUE(run->hasStarted());
    UIManager::OnAfterPopupHidden.Raise(Menu::SaveMePopup);
    EXPECT_FALSE(run->hasStarted());
    EXPECT_EQ(Events("GameOver").size(), 1u);
    // Once only.
    UIManager::OnAfterPopupHidden.Raise(Menu::SaveMePopup);
    EXPECT_EQ(Events("GameOver").size(), 1u);
}

// However a run ends, and whatever comes after its end, it is paid (its coins credited at
// the game over here), stored and reported once.
TEST_F(GameImplTest, ARunIsPaidAndReportedOnceWhateverEndsIt) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"offer declined", [&] {
             run->OnPlayerKilled();
             // Closing the offer ends the run and lets time run again. The wait after it is longer
             // than the game-over delay, so a second game over still pending from the death would
             // show up in the event count.
             menus->HidePopup(Menu::SaveMePopup, true);
             Seconds(GameImpl::GAME_OVER_DELAY_IN_SECONDS + 1);
         }},
        {"saved, then caught again", [&] {
             run->OnPlayerKilled();
             run->OnSaveMeActivated();
             // 5000 coins would cover the raised price of 1800, so it is the once-a-run rule and
             // not an empty wallet that withholds a second offer. An offer would stop time, and
             // the delayed game over could not arrive.
             run->OnPlayerKilled();
             Seconds(GameImpl::GAME_OVER_DELAY_IN_SECONDS + 1);
         }},
        {"a saved run's fall had its game over already due", [&] {
             // With no coins there is no offer and the delayed game over is already counting when
             // the save comes. The save has to cancel it, which is why the run must still be going
             // after the full delay. The coins go back to 5000 so that the shared check of 5030
             // holds for this case too.
             state->Coins = 0;
             run->OnPlayerKilled();
             state->Coins = 5000;
             run->OnSaveMeActivated();
             Seconds(GameImpl::GAME_OVER_DELAY_IN_SECONDS + 1);
             ASSERT_TRUE(run->hasStarted());
             run->OnGameOver();
         }},
        {"the offering screen goes after the game over", [&] {
             // The listener is still attached when the run ends another way. Closing the popup
             // afterwards must not bring a second game over.
             run->ListenForSaveMeDismissed();
             run->OnGameOver();
             UIManager::OnAfterPopupHidden.Raise(Menu::SaveMePopup);
         }},
        {"game over twice", [&] {
             run->OnGameOver();
             run->OnGameOver();
         }},
        {"save-me after the game over", [&] {
             // A save that arrives after the end must not bring the run back to life; otherwise
             // the next game over would pay and report it again.
             run->OnGameOver();
             run->OnSaveMeActivated();
             EXPECT_FALSE(run->hasStarted());
             run->OnGameOver();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one controller and one state, so reports, popups and every total checked
        // below are put back before each of them.
        Zelkor::Reporting::BI::Reset();
        menus->HideAllPopups();
        state->Coins = 5000;
        state->CurrentLevel = 2;
        state->Xp = 0;
        state->Games = 5;
        state->MaxCoinsInGame = 0;
        run->areCoinsAddedAfterGame = true;
        run->StartNewGame();
        run->OnCollectedCoins(30);
        c.end();
        Seconds(1);
        EXPECT_FALSE(run->hasStarted());
        EXPECT_EQ(Platform::Time::timeScale(), 1);
        EXPECT_EQ(Events("GameOver").size(), 1u);
        // The 30 gems are held until the game over, so 5000 + 30 shows a single payment; paying
        // twice would give 5060.
        EXPECT_EQ(state->Coins, 5030u);
        EXPECT_EQ(state->MaxCoinsInGame, 30u);
        EXPECT_EQ(state->Xp, 500u);  // the score: level 2 starts at 500
        EXPECT_EQ(state->Games, 6u);
    }
}

TEST_F(GameImplTest, EverySunstoneIsPaidOnceAndDoubledWithDoubleCoinsWhenEverItIsCredited) {
    struct Case {
        bool addedAfterGame;
        bool doubleCoins;
        std::uint32_t duringRun;  // the wallet with 5 and 3 taken, before the game over
        std::uint32_t paid;       // what the run paid in all
    };
    // Doubling applies when gems are credited. Taking 5 and 3 at once gives 100 + 8 = 108, or 100
    // + 16 = 116 doubled. When gems are added after the game the wallet stays at 100 during the
    // run and receives the same 8 or 16 at the end. The best of 10 gives way only to the 16.
    for (const Case& c : {Case{false, false, 108, 8}, Case{false, true, 116, 16},
                          Case{true, false, 100, 8}, Case{true, true, 100, 16}}) {
        SCOPED_TRACE(std::string(c.addedAfterGame ? "after the game" : "at once") +
                     (c.doubleCoins ? ", doubled" : ""));
        run->areCoinsAddedAfterGame = c.addedAfterGame;
        state->DoubleCoins = c.doubleCoins;
        state->Coins = 100;
        state->TotalCoinsEarned = 40;
        state->MaxCoinsInGame = 10;
        Zelkor::Reporting::BI::Reset();
        run->StartNewGame();
        Played();
        run->OnCollectedCoins(5);
        run->OnCollectedCoins(3);
        EXPECT_EQ(run->coinsEarnedInGame, 8);
        EXPECT_EQ(state->Coins, c.duringRun);
        const std::vector<std::string> played = Played();
        ASSERT_EQ(played.size(), 2u);
        // The clip is one out of a list, so only the common start of its name can be checked.
        for (const std::string& clip : played)
            EXPECT_EQ(clip.rfind("sunstone_taken_", 0), 0u) << clip;

        run->OnGameOver();
        EXPECT_EQ(state->Coins, 100 + c.paid);
        EXPECT_EQ(state->TotalCoinsEarned, 40 + c.paid);
        EXPECT_EQ(state->MaxCoinsInGame, std::max(10u, c.paid));
        // The run's own count, as reported, is what was taken.
        EXPECT_EQ(Text(Events("GameOver").at(0), "coins"), "8");
    }
}

TEST_F(GameImplTest, GameOverRecordsTheRunSavesItAndShowsTheGameOverMenu) {
    state->Xp = 10;
    state->MaxSecondsInGame = 1;
    state->Games = 0;
    // Two and a half seconds are cut to whole ones for both the record and the report: the stored
    // best goes from 1 to 2 and the reported time is "2".
    PlayAndLose(2.5);

    EXPECT_FALSE(run->hasStarted());
    EXPECT_FALSE(run->isRunning());
    EXPECT_NEAR(run->lastGameDuration, 2.5, 0.05);
    EXPECT_EQ(state->MaxSecondsInGame, 2u);
    EXPECT_EQ(state->Xp, 10u);  // a score of 0
    EXPECT_TRUE(PlayedClip(Clips::kGameOver));
    EXPECT_EQ(menus->currentMenu, Menu::GameOverMenu);
    // Saved to the state file.
    EXPECT_TRUE(std::filesystem::exists(Zelkor::GameStateManager::path()));

    const auto over = Events("GameOver");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(Text(over[0], "level"), "1");
    EXPECT_EQ(Text(over[0], "success"), "False");
    EXPECT_EQ(Text(over[0], "score"), "0");
    EXPECT_EQ(Text(over[0], "time"), "2");
    EXPECT_EQ(Text(over[0], "coins"), "0");

    Seconds(1.1);  // back to the menu music
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 1);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::GAME_MUSIC_INDEX), 0);
}

TEST_F(GameImplTest, TheFourthRunLongerThanATenthOfASecondIsTheFirstToAskForAnInterstitial) {
    RunTesting::LogCapture log;
    struct Case {
        std::uint32_t gamesBefore;
        double seconds;
        bool asks;
    };
    // Starting a run adds one to the count, so 2 before makes this the third run and 3 before the
    // fourth. The last case is also a fourth run, but with no playing time it falls under the
    // minimum length.
    for (const Case& c : {Case{2, 1, false}, Case{3, 1, true}, Case{3, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.gamesBefore) + " " + std::to_string(c.seconds));
        state->Games = c.gamesBefore;
        // The capture keeps collecting across cases, so a message from an earlier one would
        // otherwise satisfy this check.
        log.messages.clear();
        PlayAndLose(c.seconds);
        EXPECT_EQ(log.Contains("Show Interstitial"), c.asks);
    }
}

TEST_F(GameImplTest, AVictoryRecordsTheLevelsEndAndReportsThePlayedLevel) {
    state->Highscore = 300;
    state->LastLevel = 1;
    run->StartNewGame();
    Seconds(0.5);
    LevelEnd::OnLevelCompleted.Raise();

    EXPECT_TRUE(run->completedLevel);
    EXPECT_EQ(state->CurrentLevel, 2u);
    EXPECT_EQ(state->LastLevel, 2u);
    // There is no runner here, so the 500 comes from the victory itself: completing level 1 moves
    // on to level 2, whose start is level 1's end. The report below still names level 1, so the
    // played level has to be remembered before the move.
    EXPECT_EQ(run->score(), 500);
    EXPECT_TRUE(run->highscoreBroken());
    EXPECT_EQ(state->Highscore, 500u);
    EXPECT_EQ(engine->previousHighscore, 300);
    EXPECT_FALSE(run->hasStarted());
    EXPECT_TRUE(PlayedClip(Clips::kHighscoreEndGame));
    const auto over = Events("GameOver");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(Text(over[0], "level"), "1");
    EXPECT_EQ(Text(over[0], "success"), "True");
    EXPECT_EQ(Text(over[0], "score"), "500");
}

TEST_F(GameImplTest, AVictoryInAnEarlierLevelKeepsTheLastLevel) {
    state->CurrentLevel = 1;
    // The last level only ever goes up: finishing level 1 makes level 2 current but must not pull
    // 3 down to 2. The 500 points stay under the stored 2000, so the ordinary game-over sound
    // plays.
    state->LastLevel = 3;
    state->Highscore = 2000;
    run->StartNewGame();
    LevelEnd::OnLevelCompleted.Raise();
    EXPECT_EQ(state->CurrentLevel, 2u);
    EXPECT_EQ(state->LastLevel, 3u);
    EXPECT_FALSE(run->highscoreBroken());
    EXPECT_EQ(state->Highscore, 2000u);
    EXPECT_TRUE(PlayedClip(Clips::kGameOver));
}

TEST_F(GameImplTest, TheVictorysTriggerPlaysTheVictorySound) {
    run->StartNewGame();
    Played();
    LevelEnd::OnVictoryTriggered.Raise();
    EXPECT_EQ(Played(), (std::vector<std::string>{Clips::kVictory}));
}

TEST_F(GameImplTest, ABeatenChallengerArmsTheVictoryPopupAndTheNextIsLookedUpAfterIt) {
    engine->leaderboard.SetScore("next", 900);
    engine->leaderboard.SetScore("rival", 300);
    engine->challengerId = "rival";
    // The run itself scores 0; it is the stored best of 301 that beats the rival's 300. The entry
    // at 900 makes sure someone is left above 301 to become the next challenger.
    state->Highscore = 301;
    PlayAndLose(0.5);
    EXPECT_EQ(menus->interstitialPopup, Menu::WinChallengePopup);
    // The score beaten, whatever the challenger has advanced to since.
    EXPECT_EQ(menus->interstitialPopupParameters,
              (Zelkor::UI::MenuParameters{{GameEngine::CHALLENGER_SCORE_PARAMETER, "300"}}));
    EXPECT_EQ(Events("FBChallengeVictory").size(), 1u);
    EXPECT_EQ(engine->challengerId, "rival");

    // Closing some other popup must not trigger the lookup. Only the victory popup does, so the
    // beaten challenger stays in place while its screen is still to come.
    UIManager::OnAfterPopupHidden.Raise(Menu::SaveMePopup);
    EXPECT_EQ(engine->challengerId, "rival");
    UIManager::OnAfterPopupHidden.Raise(Menu::WinChallengePopup);
    // The nearest participant above the new best (generated challengers are on the board too).
    EXPECT_NE(engine->challengerId, "rival");
    EXPECT_GT(engine->challengerScore(), 301);
}

TEST_F(GameImplTest, ARefusedVictoryPopupAnnouncesNothing) {
    // A pending popup that may not be replaced refuses the victory: no event and no
    // listener, and the next challenger is looked up at once.
    auto& popups = Inactive<Zelkor::UI::InterstitialPopups>("Interstitials");
    // The list of protected popups is filled before the component is switched on, and the pending
    // popup is set before the run ends, so the victory finds its place taken.
    popups.dontOverridePopups = {Menu::ChallengeFriendPopup};
    popups.gameObject().SetActive(true);
    menus->interstitialPopup = Menu::ChallengeFriendPopup;
    engine->leaderboard.SetScore("next", 900);
    engine->leaderboard.SetScore("rival", 300);
    engine->challengerId = "rival";
    state->Highscore = 301;
    PlayAndLose(0.5);
    EXPECT_EQ(menus->interstitialPopup, Menu::ChallengeFriendPopup);
    EXPECT_TRUE(Events("FBChallengeVictory").empty());
    EXPECT_NE(engine->challengerId, "rival");
    EXPECT_GT(engine->challengerScore(), 301);
}

TEST_F(GameImplTest, AChallengerNotBeatenIsKept) {
    // A fresh board drops the generated challengers and leaves only the player at 300, the rival
    // at 400 and one at 900, so no other entry can affect the outcome.
    engine->leaderboard = Zelkor::Social::Leaderboard();
    engine->leaderboard.SetPlayerScore(300);
    engine->leaderboard.SetScore("far", 900);
    engine->leaderboard.SetScore("rival", 400);
    engine->challengerId = "rival";
    state->Highscore = 300;
    PlayAndLose(0.5);
    EXPECT_TRUE(Events("FBChallengeVictory").empty());
    UIManager::OnAfterPopupHidden.Raise(Menu::WinChallengePopup);
    EXPECT_EQ(engine->challengerId, "rival");
}

TEST_F(GameImplTest, EveryGameOverAdvancesTheGeneratedChallengers) {
    ASSERT_TRUE(state->FakeChallengers.has_value());
    // Every challenger moves at every advance, so the change does not hang on the draw.
    ASSERT_NE(Product::FakeChallengersManager::instance, nullptr);
    for (auto& slot : Product::FakeChallengersManager::instance->fakeChallengerScores) {
        slot.advancementBehindPlayer.chanceToAdvance = 1;
        slot.advancementAheadOfPlayer.chanceToAdvance = 1;
    }
    // A copy, not a reference: the game over changes the state's own list, and a reference would
    // compare that list with itself.
    const std::vector<std::uint32_t> before = *state->FakeChallengers;
    PlayAndLose(0.5);
    EXPECT_NE(*state->FakeChallengers, before);
}

TEST_F(GameImplTest, ObstacleEventsPlayTheirSounds) {
    struct Case {
        ObstacleType type;
        std::string hit, killed, sun;
    };
    const std::string anyCreature = "creature_killed_";
    const std::string anyWood = "wood_killed_";
    const std::vector<Case> cases = {
        {ObstacleType::Creature, Clips::kCreatureHit, anyCreature, Clips::kCreatureLaser},
        {ObstacleType::BigCreature, Clips::kBigCreatureHit, Clips::kBigCreatureKilled,
         Clips::kBigCreatureLaser},
        {ObstacleType::Sunstone, Clips::kSunstoneHit, Clips::kSunstoneDestroyed,
         Clips::kSunstoneDestroyed},
        {ObstacleType::BigSunstone, Clips::kSunstoneHit, Clips::kSunstoneDestroyed,
         Clips::kSunstoneDestroyed},
        {ObstacleType::Wheel, "", Clips::kRockKilled, Clips::kRockLaser},
        {ObstacleType::BigWheel, "", Clips::kRockKilled, Clips::kRockLaser},
        {ObstacleType::SmallWheel, "", Clips::kRockKilled, Clips::kRockLaser},
        {ObstacleType::Box, "", Clips::kRockKilled, Clips::kRockLaser},
        {ObstacleType::BigBox, "", Clips::kRockKilled, Clips::kRockLaser},
        {ObstacleType::Plank, "", anyWood, Clips::kWoodLaser},
        {ObstacleType::FixedPlank, "", "", ""},
        {ObstacleType::TetrisCross, "", "", ""},
    };
    // The played clip, or the prefix of a list's clips.
    auto matches = [](const std::vector<std::string>& played, const std::string& want) {
        // An empty expectation demands silence. Otherwise exactly one clip must have played and
        // its name must begin with the expected text, which covers both a full name and the shared
        // start of a list's clips.
        if (want.empty()) return played.empty();
        return played.size() == 1 && played[0].rfind(want, 0) == 0;
    };
    run->StartNewGame();
    Played();
    for (const Case& c : cases) {
        SCOPED_TRACE(Zelkor::Utils::EnumText(c.type));
        // The three handlers are called one after another for the same type, and `Played` is
        // emptied after each, so every sound is tied to the call that caused it. No real obstacle
        // is needed, as the handlers take only the type.
        run->OnObstacleHit(c.type);
        EXPECT_TRUE(matches(Played(), c.hit));
        run->OnObstacleKilled(c.type);
        EXPECT_TRUE(matches(Played(), c.killed));
        run->OnObstacleKilledFromSun(c.type);
        EXPECT_TRUE(matches(Played(), c.sun));
    }
    // Burnt by the sun outside a run: silence.
    run->OnGameOver();
    Played();
    run->OnObstacleKilledFromSun(ObstacleType::Creature);
    EXPECT_TRUE(Played().empty());
}

TEST_F(GameImplTest, APlayerDeathEndsTheRunOneAndAHalfGameSecondsLater) {
    run->StartNewGame();
    Played();
    run->OnPlayerKilled();
    EXPECT_EQ(Played(), (std::vector<std::string>{Clips::kPlayerLaser}));
    Seconds(1.0);
    EXPECT_TRUE(run->isRunning());  // dying: the run goes on
    // Paused, the delay waits.
    Platform::Time::SetTimeScale(0);
    Seconds(2.0);
    EXPECT_TRUE(run->hasStarted());
    Platform::Time::SetTimeScale(1);
    // Only running time counts: 1.0 before the pause and 0.6 after it make 1.6, just past the 1.5
    // delay. The 2.0 seconds spent paused add nothing.
    Seconds(0.6);
    EXPECT_FALSE(run->hasStarted());
    EXPECT_EQ(Events("GameOver").size(), 1u);
}

TEST_F(GameImplTest, AResetCancelsAPendingGameOver) {
    run->StartNewGame();
    run->OnPlayerKilled();
    Seconds(0.5);
    run->StartNewGame();
    // The first run's game over was due 1.5 seconds after the death and 0.5 had passed. Two more
    // seconds go well beyond that, so an uncancelled one would have ended the new run.
    Seconds(2);
    EXPECT_TRUE(run->hasStarted());
    EXPECT_TRUE(Events("GameOver").empty());
}

TEST_F(GameImplTest, TheLotteryObjectRestartsOnShowAndHidesAtTheRunsStart) {
    Platform::GameObject* lottery = Platform::GameObject::Create("Lottery");
    run->lottery = lottery;
    run->StartNewGame();
    EXPECT_FALSE(lottery->activeSelf());
    run->ShowLottery();
    EXPECT_TRUE(lottery->activeSelf());
}

TEST_F(GameImplTest, AControllerHoldingOnlyPoolsRunsAndEnds) {
    // The fixture's controller goes first so that only one listens to the static events and owns
    // the shared instance. The new one has no player, camera, temple, scrollers or sounds, so each
    // call below passes through the paths where those are null.
    Platform::GameObject::DestroyImmediate(&run->gameObject());
    auto& bare = Inactive<GameImpl>("Bare");
    bare.obstaclesPool = obstacles;
    bare.gameObject().SetActive(true);
    TakeAll(obstacles);
    bare.StartNewGame();
    EXPECT_FALSE(obstacles->HasActiveObjects());
    EXPECT_TRUE(bare.isRunning());
    bare.OnPlayerJump();
    bare.OnCollectedCoins(2);
    bare.OnObstacleKilled(ObstacleType::Box);
    bare.OnPlayerKilled();
    Seconds(2);
    EXPECT_FALSE(bare.hasStarted());
    // Called with no run going and no tutorial shown; it must leave the controller able to start
    // again. The save after that start comes without an offer and must not end the run.
    bare.TutorialOver();
    bare.StartNewGame();
    bare.OnSaveMeActivated();
    EXPECT_TRUE(bare.isRunning());
}

// The same scene with the sun, the spawner and the game-over sky.
class GameImplWorldTest : public GameImplTest {
protected:
    // The base constructor has already switched the controller on, so sun, spawner and sky are
    // assigned to a live controller. This works because it uses them from the next reset or start
    // onwards.
    GameImplWorldTest() {
        Platform::GameObject* sunObject = Platform::GameObject::Create("Sun");
        sunObject->transform().SetPosition({5, 1, 0});
        // Without gravity the sun moves only by the velocity it is released with, so its speed
        // along x can be compared exactly.
        sunObject->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
        sun = &sunObject->AddComponent<Product::Gameplay::SunCollider>();
        sun->velocity = {4, 0};
        spawner =
            &Platform::GameObject::Create("Spawner")->AddComponent<Product::Gameplay::Spawner>();
        Platform::GameObject* skyObject = Platform::GameObject::Create("Sky");
        skyObject->SetActive(false);
        sky = &skyObject->AddComponent<Product::Gameplay::GameOverSky>();
        run->sun = sun;
        run->spawner = spawner;
        run->sky = sky;
    }
    bool SunOut() const { return sun->gameObject().activeSelf(); }
    // Reads the speed of the physics body, not the sun's `velocity` setting, so it shows that the
    // release really set the sun moving.
    float SunSpeed() const {
        return sun->gameObject().GetComponent<Platform::Rigidbody2D>()->velocity().x;
    }

    Product::Gameplay::SunCollider* sun = nullptr;
    Product::Gameplay::Spawner* spawner = nullptr;
    Product::Gameplay::GameOverSky* sky = nullptr;
};

TEST_F(GameImplWorldTest, TheSunIsReleasedTwoAndAHalfGameSecondsIntoARun) {
    run->StartNewGame();
    EXPECT_FALSE(SunOut());
    EXPECT_FLOAT_EQ(sun->transform().position().x, Product::Gameplay::SunCollider::RESET_X);
    Seconds(1);
    Platform::Time::SetTimeScale(0);  // paused, the release waits
    Seconds(3);
    EXPECT_FALSE(SunOut());
    Platform::Time::SetTimeScale(1);
    // Running time is now 1 + 1.4 = 2.4 seconds, just short of the 2.5 delay; the next 0.2 takes
    // it past. The three paused seconds in between do not count.
    Seconds(1.4);
    EXPECT_FALSE(SunOut());
    Seconds(0.2);
    EXPECT_TRUE(SunOut());
    EXPECT_FLOAT_EQ(SunSpeed(), 4);
}

TEST_F(GameImplWorldTest, AResetPutsTheSunBackAndCancelsItsRelease) {
    run->StartNewGame();
    Seconds(3);
    ASSERT_TRUE(SunOut());
    run->ResetGame();
    EXPECT_FALSE(SunOut());
    EXPECT_FLOAT_EQ(sun->transform().position().x, Product::Gameplay::SunCollider::RESET_X);
    // Longer than the release delay, so a release still armed after the reset would have brought
    // the sun out by now.
    Seconds(3);
    EXPECT_FALSE(SunOut());
}

TEST_F(GameImplWorldTest, TheSpawnerWorksDuringRunsOutsideTheTutorial) {
    run->StartNewGame();
    EXPECT_TRUE(spawner->gameObject().activeSelf());
    run->ResetGame();
    EXPECT_FALSE(spawner->gameObject().activeSelf());

    run->showingTutorial = true;
    run->StartNewGame();
    EXPECT_FALSE(spawner->gameObject().activeSelf());
    // The end of the tutorial switches the spawner on in the middle of a run; until then a
    // tutorial run keeps it off.
    run->TutorialOver();
    EXPECT_TRUE(spawner->gameObject().activeSelf());
}

TEST_F(GameImplWorldTest, TheSkyRisesAtGameOverAndGoesAtTheNextStart) {
    run->StartNewGame();
    EXPECT_FALSE(sky->gameObject().activeSelf());
    run->OnGameOver();
    EXPECT_TRUE(sky->gameObject().activeSelf());
    run->StartNewGame();
    EXPECT_FALSE(sky->gameObject().activeSelf());
}

// While the offer is up the sun stands still; a saved run puts it back and releases it
// after the same delay as a run's start.
TEST_F(GameImplWorldTest, ASavedRunReleasesTheSunAgainAfterTheStartDelay) {
    state->Coins = 5000;
    run->StartNewGame();
    Seconds(3);
    ASSERT_TRUE(SunOut());
    run->OnPlayerKilled();
    ASSERT_TRUE(run->offeringSaveMe());
    // A released sun moves 4 units a second, so two seconds of running time would carry it 8 units
    // on. An unchanged position shows that the offer really stops time.
    const float held = sun->transform().position().x;
    Seconds(2);
    EXPECT_FLOAT_EQ(sun->transform().position().x, held);

    run->OnSaveMeActivated();
    EXPECT_FALSE(SunOut());
    EXPECT_FLOAT_EQ(sun->transform().position().x, Product::Gameplay::SunCollider::RESET_X);
    // The sun is checked at 0.1 seconds before the delay ends and 0.1 after, so the save has to
    // start a full new delay and not carry on with what is left of an old one.
    Seconds(GameImpl::SUN_RELEASE_DELAY_IN_SECONDS - 0.1);
    EXPECT_FALSE(SunOut());
    Seconds(0.2);
    EXPECT_TRUE(SunOut());
    EXPECT_FLOAT_EQ(SunSpeed(), 4);
}

TEST_F(GameImplWorldTest, TheObstaclesAndSunstonesEventsReachTheRun) {
    state->Coins = 10;
    run->StartNewGame();
    Played();
    Product::Gameplay::ObstacleBase::OnHitEvent.Raise(ObstacleType::BigCreature);
    Product::Gameplay::ObstacleBase::OnKilledEvent.Raise(ObstacleType::Box);
    Product::Gameplay::ObstacleBase::OnKilledFromSunEvent.Raise(ObstacleType::Plank);
    EXPECT_EQ(Played(), (std::vector<std::string>{Clips::kBigCreatureHit, Clips::kRockKilled,
                                                  Clips::kWoodLaser}));
    Product::Gameplay::Sunstone::OnCollectedEvent.Raise(5);
    EXPECT_EQ(run->coinsEarnedInGame, 5);
    // Added during the run, 10 + 5 = 15, as gems are credited at once unless
    // `areCoinsAddedAfterGame` is set.
    EXPECT_EQ(state->Coins, 15u);
    EXPECT_EQ(Played().size(), 1u);  // one of the sunstone-taken sounds

    // A controller that has gone hears nothing.
    Platform::GameObject::DestroyImmediate(&run->gameObject());
    Product::Gameplay::Sunstone::OnCollectedEvent.Raise(5);
    Product::Gameplay::ObstacleBase::OnKilledEvent.Raise(ObstacleType::Box);
    EXPECT_EQ(state->Coins, 15u);
    EXPECT_TRUE(Played().empty());
}

TEST_F(GameImplRunnerTest, TheScoreIsTheTruncatedDistanceFromTheLevelsStartCappedAtItsEnd) {
    state->CurrentLevel = 2;  // 500 to 1200
    // A best far above the level's 1200 keeps the high score from breaking while the positions are
    // tried.
    state->Highscore = 5000;
    run->StartNewGame();
    struct Case {
        float x;
        int score;
    };
    // The fraction is dropped, not rounded: 250.7 gives 500 + 250 and 699.99 gives 1199. Behind
    // the start the score stays at 500 instead of falling to 497, and past the end it stops at
    // 1200 however far the runner goes.
    for (const Case& c : {Case{0.9f, 500}, Case{-3, 500}, Case{1, 501}, Case{250.7f, 750},
                          Case{699.99f, 1199}, Case{700, 1200}, Case{5000, 1200}}) {
        SCOPED_TRACE(c.x);
        MovePlayerTo(c.x);
        EXPECT_EQ(run->score(), c.score);
    }
}

TEST_F(GameImplRunnerTest, TheScoreFactorAndTheScoringStartShiftTheScore) {
    state->Highscore = 5000;
    run->DISTANCE_TO_SCORE_FACTOR = 2;
    run->StartNewGame();
    run->startScoreFromDistance = 10;
    MovePlayerTo(12.4f);
    EXPECT_EQ(run->score(), 4);  // (12.4 - 10) x 2, truncated
    // One unit before the scoring start would come to -2 when doubled; the score stops at the
    // level's start of 0.
    MovePlayerTo(9);
    EXPECT_EQ(run->score(), 0);
}

TEST_F(GameImplRunnerTest, PassingTheHighScoreShowsTheEffectAndPlaysItsSoundOnce) {
    Platform::GameObject* effect = Platform::GameObject::Create("Effect");
    effect->SetActive(false);
    run->highscoreEffect = effect;
    run->highscoreSound = Clips::Sound(Clips::kHighscore);
    state->Highscore = 20;
    run->StartNewGame();
    Played();
    // Reaching the stored best is not enough: at 20 nothing happens, and at 21 the mark, the
    // effect and the sound come together.
    MovePlayerTo(20);
    EXPECT_EQ(run->score(), 20);
    EXPECT_FALSE(run->highscoreBroken());
    EXPECT_FALSE(effect->activeSelf());
    MovePlayerTo(21);
    EXPECT_EQ(run->score(), 21);
    EXPECT_TRUE(run->highscoreBroken());
    EXPECT_TRUE(effect->activeSelf());
    MovePlayerTo(40);
    // The result is dropped on purpose: reading the score is what notices a broken record, so this
    // gives the sound a second chance to play. The count below shows that it does not.
    run->score();
    std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), Clips::kHighscore), 1);

    run->OnGameOver();
    EXPECT_EQ(state->Highscore, 40u);
    EXPECT_EQ(engine->previousHighscore, 20);
    EXPECT_EQ(Text(Events("GameOver").at(0), "score"), "40");
    EXPECT_EQ(state->Xp, 40u);
}

TEST_F(GameImplRunnerTest, TheFirstRunShowsNoHighScoreEffectButStoresItsScore) {
    Platform::GameObject* effect = Platform::GameObject::Create("Effect");
    effect->SetActive(false);
    run->highscoreEffect = effect;
    run->highscoreSound = Clips::Sound(Clips::kHighscore);
    run->StartNewGame();
    // The stored best equals the level's start of 0, so the record counts as broken from the
    // beginning. The runner never crosses it, so neither the effect nor its sound plays, yet the
    // 75 points are still stored at the end.
    ASSERT_TRUE(run->highscoreBroken());
    Played();
    MovePlayerTo(75);
    Frames(1);
    EXPECT_EQ(run->score(), 75);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(PlayedClip(Clips::kHighscore));
    run->OnGameOver();
    EXPECT_EQ(state->Highscore, 75u);
    EXPECT_TRUE(PlayedClip(Clips::kHighscoreEndGame));
}

TEST_F(GameImplRunnerTest, AFirstRunThatScoresNothingStoresNothing) {
    state->Highscore = 0;
    run->StartNewGame();
    ASSERT_TRUE(run->highscoreBroken());
    run->OnGameOver();
    // The mark set at the start is taken back at the game over, because a score of 0 does not
    // exceed a best of 0. The ordinary ending sound plays, not the record one.
    EXPECT_FALSE(run->highscoreBroken());
    EXPECT_EQ(state->Highscore, 0u);
    EXPECT_TRUE(PlayedClip(Clips::kGameOver));
}

TEST_F(GameImplRunnerTest, TheScoreFollowsThePlayerEveryFrameAndStaysAfterTheRun) {
    state->Highscore = 1000;
    run->StartNewGame();
    MovePlayerTo(33);
    Frames(1);  // nothing reads the score; the frame keeps it up to date
    run->OnGameOver();
    EXPECT_EQ(Text(Events("GameOver").at(0), "score"), "33");
    // The score is fixed when the run ends, so moving the runner afterwards, as a menu or a reset
    // may do, does not change it.
    MovePlayerTo(90);
    EXPECT_EQ(run->score(), 33);
}

TEST_F(GameImplRunnerTest, ADyingPlayerStillScoresUntilTheGameOver) {
    state->Highscore = 1000;
    run->StartNewGame();
    Seconds(0.2);
    // Goes through the player's own death instead of calling the controller, so the subscription
    // to its event is tested as well.
    rig.player->OnKilledFromSun();  // raises OnKilled
    EXPECT_TRUE(run->isRunning());
    MovePlayerTo(12);
    EXPECT_EQ(run->score(), 12);
    Seconds(1.6);
    EXPECT_FALSE(run->hasStarted());
    EXPECT_EQ(Events("GameOver").size(), 1u);
}

TEST_F(GameImplRunnerTest, ResetPutsThePlayerAtItsStartAndTheCameraOnIt) {
    MovePlayerTo(50);
    run->ResetGame();
    // The runner was built at 0, and a reset takes it back there from 50.
    EXPECT_FLOAT_EQ(rig.object->transform().position().x, 0);
    EXPECT_EQ(camera->target, &rig.object->transform());
    EXPECT_EQ(levelEnd->playerObject, rig.object);
    EXPECT_FALSE(rig.player->destroyed);
}

TEST_F(GameImplRunnerTest, ATutorialScoresFromWhereItEnds) {
    state->Highscore = 1000;
    run->showingTutorial = true;
    run->StartNewGame();
    MovePlayerTo(30);
    EXPECT_EQ(run->score(), 0);  // the tutorial scores nothing
    // Raised as an event, so the jump reaches the run through its subscription to the player. Half
    // of the tutorial is now done and the score stays at 0.
    Product::Gameplay::Player::OnJump.Raise();
    EXPECT_EQ(run->score(), 0);
    Shoot();
    EXPECT_EQ(BulletsOut(), 1);
    EXPECT_FALSE(run->showingTutorial);
    // The shot that ends the tutorial also fixes where scoring starts, at the runner's current 30.
    // From there 42.5 gives 12.5, cut to 12.
    EXPECT_FLOAT_EQ(run->startScoreFromDistance, 30);
    EXPECT_EQ(run->score(), 0);
    MovePlayerTo(42.5f);
    EXPECT_EQ(run->score(), 12);
    // The temple stands one level length from there.
    EXPECT_TRUE(levelEnd->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(levelEnd->transform().position().x, 530);
}

TEST_F(GameImplRunnerTest, ShotsSpawnTheWeaponsBullets) {
    run->StartNewGame();
    Shoot();
    Shoot();
    EXPECT_EQ(BulletsOut(), 2);
    run->ResetGame();
    // A reset must bring back bullets still in flight, or they would carry over into the next run.
    EXPECT_EQ(BulletsOut(), 0);
}

TEST_F(GameImplRunnerTest, TheLevelEndMakesThePlayerCelebrate) {
    run->StartNewGame();
    LevelEnd::OnPlayerVictory.Raise();
    // `destroyed` does not mean only death: celebrating at the temple sets it as well, so code
    // that reads it cannot take it for a lost run.
    EXPECT_TRUE(rig.player->destroyed);
}

TEST_F(GameImplRunnerTest, SaveMePutsThePlayerStraightIntoRunningWhereItWasCaught) {
    state->Coins = 5000;
    run->StartNewGame();
    MovePlayerTo(12);
    rig.player->OnKilledFromSun();
    ASSERT_TRUE(run->offeringSaveMe());
    ASSERT_TRUE(rig.player->destroyed);
    run->OnSaveMeActivated();
    EXPECT_FALSE(rig.player->destroyed);
    // Unlike a reset, which puts the runner back at its start, a save keeps it at 12, so the
    // distance already scored is not lost.
    EXPECT_FLOAT_EQ(rig.object->transform().position().x, 12);
    EXPECT_EQ(rig.player->animationPlayer->GetCurrent(0), "Walk");
    EXPECT_TRUE(run->isRunning());
}

TEST_F(GameImplRunnerTest, ThePlayersJumpsReachTheRunOnlyWhenItHasAPlayer) {
    run->StartNewGame();
    Played();
    Product::Gameplay::Player::OnJump.Raise();
    EXPECT_EQ(Played(), (std::vector<std::string>{Clips::kJump}));

    Platform::GameObject::DestroyImmediate(&run->gameObject());
    auto& alone = Inactive<GameImpl>("Alone");
    alone.jumpSound = Clips::Sound(Clips::kJump);
    alone.gameObject().SetActive(true);
    // With the tutorial on, a jump that was heard would also set `tutorialJump`, so silence and an
    // unset mark together show that a controller without a player never subscribed to the player's
    // events.
    alone.showingTutorial = true;
    alone.StartNewGame();
    Played();
    Product::Gameplay::Player::OnJump.Raise();
    EXPECT_FALSE(alone.tutorialJump);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
