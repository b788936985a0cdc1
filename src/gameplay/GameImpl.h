#pragma once

#include <functional>
#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "gameplay/Game.h"
#include "gameplay/world/ObstacleType.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/time/Routine.h"
#include "ui/Menu.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Zelkor::Collections {
class GameObjectPool;
class PoolCollection;
}  // namespace Zelkor::Collections

namespace Product {
class StartCinematic;
// WeaponsConfig::Weapon.
struct Weapon;
namespace Gameplay {
class Player;
class SunCollider;
class Spawner;
class GameOverSky;
class LevelEnd;
class DyingFriendsList;
}  // namespace Gameplay
}  // namespace Product

namespace Zelkor::Gameplay {
class SmoothCameraFollow;
class EndlessWorldScroller;
class Parallaxer;
}  // namespace Zelkor::Gameplay

namespace Product {

// The run controller: resets the world, starts a run, turns the player's distance into
// the score, reacts to the player and to obstacle hits and kills, runs the first-run
// tutorial, ends the run in victory or defeat, credits coins and high score, saves and
// reports the run and shows the game-over menu. It holds the pools every gameplay object
// is borrowed from; the gameplay classes reach them through `instance`.
//
// Scene references may be null (unit tests build a controller holding only pools); the
// operations skip what is missing. A controller without a player listens to no player
// events, and one without a bullets pool spawns no bullets.
//
// Its object is the run object: active exactly while a run exists. The scene sets every
// reference before the object is first active: creation collects the scrollers and
// parallax layers under `scrollersGroup`, tells the level end which object is the player
// and subscribes to the player's, the obstacles', the sunstones' and the level end's
// events.
class GameImpl : public Zelkor::Gameplay::Game {
public:
    static constexpr float GAME_OVER_DELAY_IN_SECONDS = 1.5f;
    // Game seconds from the start of a run to the sun's release.
    static constexpr float SUN_RELEASE_DELAY_IN_SECONDS = 2.5f;
    static constexpr int BASE_SAVE_ME_PRICE = 1000;
    static constexpr float SAVE_ME_PRICE_INCREASE_FACTOR = 1.8f;

    static GameImpl* instance;

    // Scene settings.
    unsigned BEAT_CHALLENGER_REWARD = 25;
    float DISTANCE_TO_SCORE_FACTOR = 1;
    // Whether a run's coins reach the wallet only at its game over (else each as it is
    // taken); either way doubled for a player with double coins.
    bool areCoinsAddedAfterGame = false;

    // Run state.
    int saveMePrice = BASE_SAVE_ME_PRICE;
    bool showingTutorial = false;
    bool completedTutorial = false;
    bool completedLevel = false;
    bool tutorialJump = false;
    bool tutorialShoot = false;
    int baseDistance = 0;
    int maxScore = 0;
    float startScoreFromDistance = 0;
    int coinsEarnedInGame = 0;

    // Scene references.
    Zelkor::Gameplay::SmoothCameraFollow* mainCamera = nullptr;
    Gameplay::Player* player = nullptr;
    Gameplay::SunCollider* sun = nullptr;
    StartCinematic* cinematic = nullptr;
    Gameplay::Spawner* spawner = nullptr;
    Platform::Transform* scrollersGroup = nullptr;
    // The lottery in the world (its object holds the Lottery component), shown by the
    // lottery menu; null in scenes without one.
    Platform::GameObject* lottery = nullptr;
    Gameplay::GameOverSky* sky = nullptr;
    Gameplay::LevelEnd* levelEnd = nullptr;
    Gameplay::DyingFriendsList* dyingFriends = nullptr;
    Platform::GameObject* highscoreEffect = nullptr;
    // Found when created under `scrollersGroup`.
    std::vector<Zelkor::Gameplay::EndlessWorldScroller*> scrollers;
    std::vector<Zelkor::Gameplay::Parallaxer*> parallaxers;

    // Pools every gameplay object is borrowed from.
    Zelkor::Collections::GameObjectPool* obstaclesPool = nullptr;
    Zelkor::Collections::GameObjectPool* creaturesPool = nullptr;
    Zelkor::Collections::GameObjectPool* sunstonesPool = nullptr;
    Zelkor::Collections::GameObjectPool* bulletsPool = nullptr;
    Zelkor::Collections::GameObjectPool* explosionPool = nullptr;
    Zelkor::Collections::PoolCollection* breakdownEffectPools = nullptr;
    Zelkor::Collections::PoolCollection* explosionEffectPools = nullptr;

    // Sounds.
    Zelkor::Audio::AdjustableAudioClip highscoreSound, highscoreEndGameSound, gameOverSound,
        gameStartSound, victorySound, jumpSound, sunstoneDestroyedSound, sunstoneHitSound,
        rockKilledSound, bigCreatureKilledSound, creatureHitSound, bigCreatureHitSound,
        rockLaserSound, woodLaserSound, creatureLaserSound, bigCreatureLaserSound, playerLaserSound;
    std::vector<Zelkor::Audio::AdjustableAudioClip> sunstoneTakenSounds, woodKilledSounds,
        creatureKilledSounds;

    // The per-frame step: takes nothing and returns the next step.
    struct UpdateFunction {
        UpdateFunction (GameImpl::*step)() = nullptr;
    };

    // The run's score; while running outside the tutorial, recomputed from the player's x.
    int score();
    bool highscoreBroken() const { return highscoreBroken_; }
    // A run exists and the current step is UpdateRunning.
    bool isRunning() const;

    void Awake() override;
    // Runs the current step; while running, the score follows the player every frame
    // (so the stored score, the high-score effect and the game over do not depend on a
    // screen reading it).
    void Update() override;
    void OnDestroy() override;

    void ResetGame() override;
    void StartNewGame() override;
    // Ends the run: pays and reports it once; nothing when no run exists (the run already
    // ended), so no path through the save-me can pay a run twice.
    void OnGameOver() override;

    void TutorialOver();
    // Called through the level end's completion: the level was finished. The run's score
    // becomes the level's end, and breaks the high score when it passes it.
    void OnVictory();
    // The save-me was paid: the caught runner gets up where it fell and runs on, the price
    // grows, and the sun is put the run's starting gap behind it and released again after
    // SUN_RELEASE_DELAY_IN_SECONDS. Nothing when the run has already ended.
    void OnSaveMeActivated();
    // Listens (once) to the menu manager's OnAfterPopupHidden with OnSaveMeDismissed, for the
    // screen that offers the save-me; OnSaveMeActivated and OnSaveMeDismissed stop it.
    void ListenForSaveMeDismissed();
    // The save-me popup went without a purchase (declined or lapsed): the held run ends.
    void OnSaveMeDismissed(Zelkor::UI::Menu popup);
    // The sun has caught the runner and the save-me popup waits for an answer; the game is
    // paused (time scale 0) meanwhile.
    bool offeringSaveMe() const { return offeringSaveMe_; }
    void OnWinChallengePopupHidden(Zelkor::UI::Menu popup);
    void ShowLottery();
    void PlayLottery();

    // The save-me price after one more use: price x 1.8 in single precision, in whole
    // hundreds rounded down (1000, 1800, 3200, 5700, ...).
    static int NextSaveMePrice(int price);

    float GetDistanceInCurrentLevel(int score) const;
    float GetXOfEndOfLevel() const;
    float GetXFromDistanceInLevel(float distanceInLevel) const;
    void PositionNextTemple();

    // Player events.
    void OnPlayerJump();
    void OnPlayerShoot(Platform::Vector2 position, const Weapon& weapon);
    // The sun caught the runner: once a run, a player who has the save-me price in coins
    // is offered to run on (OfferSaveMe); otherwise the game over follows
    // GAME_OVER_DELAY_IN_SECONDS later.
    void OnPlayerKilled();
    void OnCollectedCoins(int value);
    // Obstacle events (sounds).
    void OnObstacleHit(Gameplay::ObstacleType type);
    void OnObstacleKilled(Gameplay::ObstacleType type);
    void OnObstacleKilledFromSun(Gameplay::ObstacleType type);

    // The current per-frame step.
    const UpdateFunction& updateFunction() const { return updateFunction_; }
    UpdateFunction UpdateRunning();
    UpdateFunction UpdateStopping();
    UpdateFunction UpdateStopped();

private:
    // The player's world x (0 without a player).
    float playerX() const;
    void Subscribe();
    void Unsubscribe();
    void ReturnPooledObjects();
    void StopListeningForSaveMeDismissed();
    bool CanOfferSaveMe() const;
    // Holds the run (the engine's pause) and shows the save-me popup over the in-run menu.
    void OfferSaveMe();
    // Releases the sun SUN_RELEASE_DELAY_IN_SECONDS game seconds from now.
    void ReleaseSunLater();
    void StopListeningForWinChallengePopup();
    // The obstacle kinds that share their hit and kill sounds.
    enum class SoundFamily { None, Creature, BigCreature, Sunstone, Rock, Wood };
    static SoundFamily SoundFamilyOf(Gameplay::ObstacleType type);
    // Plays a clip through the audio manager; a clip the scene left empty is skipped.
    static void PlaySound(const Zelkor::Audio::AdjustableAudioClip& sound);
    static void PlayRandomSound(const std::vector<Zelkor::Audio::AdjustableAudioClip>& sounds);

    int score_ = 0;
    bool highscoreBroken_ = false;
    UpdateFunction updateFunction_{&GameImpl::UpdateStopped};
    std::vector<std::function<void()>> unsubscribers_;
    Platform::EventToken saveMeDismissedToken_ = 0;
    // The save-me has been offered in this run (it is offered once a run).
    bool saveMeOffered_ = false;
    bool offeringSaveMe_ = false;
    Platform::EventToken winChallengeToken_ = 0;
};

}  // namespace Product
