/*
 * Runs a game from reset to game over: it turns the player's x into a score, answers the world's
 * events with sounds and coins, and settles the results in the player state. ResetGame prepares
 * the world, StartNewGame sets it moving, and Update calls the current step each frame. A run ends
 * in OnGameOver, reached after a death, a dismissed save-me offer or a victory. An open offer
 * holds game time still until OnSaveMeActivated or OnSaveMeDismissed answers it. updateFunction_
 * and score_ are shared by nearly all of this: the first tells whether a run is moving, the second
 * keeps the last score.
 */
#include "gameplay/GameImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "advertising/Ads.h"
#include "advertising/GameAds.h"
#include "advertising/SupersonicAdsProvider.h"
#include "audio/AudioManager.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolCollection.h"
#include "economy/GameShop.h"
#include "economy/Lottery.h"
#include "gameplay/Engine.h"
#include "gameplay/GameEngine.h"
#include "gameplay/world/Bullet.h"
#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/DyingFriendsList.h"
#include "gameplay/world/EndlessWorldScroller.h"
#include "gameplay/world/GameOverSky.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/Parallaxer.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/StartCinematic.h"
#include "gameplay/world/SunCollider.h"
#include "gameplay/world/Sunstone.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "reporting/BI.h"
#include "social/FacebookManager.h"
#include "social/FakeChallengersManager.h"
#include "social/GameAchievements.h"
#include "ui/InterstitialPopups.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/UIManager.h"
#include "utils/CoroutineUtils.h"
#include "utils/DebugUtils.h"
#include "utils/RandomUtils.h"

namespace Product {

namespace {

using Gameplay::ObstacleType;
using Zelkor::GameState;
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;

using Product::Advertising::GameAds;

// The ad network's banner is shown during runs only.
void SetBannerShown(bool shown) {
    Platform::AdNetwork* network = Zelkor::Advertising::SupersonicAdsProvider::network();
    if (network == nullptr) return;
    if (shown) {
        network->DisplayBanner();
    } else {
        network->HideBanner();
    }
}

// Null while there is no player state, so callers test it; a run can go on without one, but then
// nothing is paid or recorded.
GameState* State() {
    return GameState::instance.get();
}

}  // namespace

GameImpl* GameImpl::instance = nullptr;

// Steps.

GameImpl::UpdateFunction GameImpl::UpdateRunning() {
    // The figures the tutorial's end brings in are made while it shows, one a frame.
    if (showingTutorial && dyingFriends != nullptr) dyingFriends->PrepareNext();
    // A step returns the step for the next frame, and this one stays. The changes come from
    // outside: StartNewGame, OnSaveMeActivated and ResetGame assign updateFunction_ themselves.
    return {&GameImpl::UpdateRunning};
}

GameImpl::UpdateFunction GameImpl::UpdateStopping() {
    return {&GameImpl::UpdateStopping};
}

GameImpl::UpdateFunction GameImpl::UpdateStopped() {
    return {&GameImpl::UpdateStopped};
}

bool GameImpl::isRunning() const {
    // Both tests are needed: OnGameOver leaves the step at UpdateRunning until the next ResetGame,
    // so the step alone does not show that the run is over.
    return hasStarted() && updateFunction_.step == &GameImpl::UpdateRunning;
}

// Score.

int GameImpl::score() {
    // Outside a moving run the last value stands, so a screen shown after the end reads the final
    // score. In the tutorial it stays at the level's base.
    if (!isRunning() || showingTutorial || player == nullptr) return score_;

    // The origin is 0 for a normal run and the player's x at the tutorial's end for a first one,
    // so the stretch run in the tutorial earns nothing.
    const float run = (playerX() - startScoreFromDistance) * DISTANCE_TO_SCORE_FACTOR;
    // Truncated towards zero after the floor at 0; computed wide so a far position cannot
    // overflow the conversion.
    const double distance = std::trunc(std::max(0.0, static_cast<double>(run)));
    // With baseDistance 500, maxScore 800 and a run of 120.7, distance is 120 and the score 620. A
    // run of 412 would give 912 and is held at 800.
    const double capped =
        std::min(static_cast<double>(maxScore), static_cast<double>(baseDistance) + distance);
    score_ = static_cast<int>(capped);

    // The flag lets the effect and the sound come once a run, however often the score is read.
    // Equalling the best does not count as breaking it.
    if (!highscoreBroken_ && State() != nullptr &&
        static_cast<std::int64_t>(score_) > static_cast<std::int64_t>(State()->Highscore)) {
        highscoreBroken_ = true;
        if (highscoreEffect != nullptr) highscoreEffect->SetActive(true);
        PlaySound(highscoreSound);
    }
    Product::Social::GameAchievements::GrantScoreAchievementIfEligible(score_);
    return score_;
}

float GameImpl::playerX() const {
    return player != nullptr ? player->transform().position().x : 0;
}

// Life cycle.

void GameImpl::Awake() {
    Game::Awake();
    instance = this;
    scrollers.clear();
    parallaxers.clear();
    if (scrollersGroup != nullptr) {
        scrollersGroup->gameObject().GetComponentsInChildren(scrollers, true);
        scrollersGroup->gameObject().GetComponentsInChildren(parallaxers, true);
    }
    if (levelEnd != nullptr && player != nullptr) levelEnd->playerObject = &player->gameObject();
    Subscribe();
}

void GameImpl::Update() {
    // The result is stored after the step returns, so a step must name its successor by returning
    // it; one assigned to updateFunction_ during the call would be overwritten.
    updateFunction_ = (this->*updateFunction_.step)();
    // The score follows the player every frame, whether or not a screen reads it.
    if (isRunning()) score();
}

void GameImpl::OnDestroy() {
    // The handlers capture this object, so each kind of subscription has to end before it goes.
    Unsubscribe();
    StopListeningForSaveMeDismissed();
    StopListeningForWinChallengePopup();
    if (instance == this) instance = nullptr;
    Game::OnDestroy();
}

void GameImpl::Subscribe() {
    using Gameplay::LevelEnd;
    using Gameplay::ObstacleBase;
    using Gameplay::Player;
    // Each subscription is kept with the call that ends it.
    auto keep = [this](auto& event, auto handler) {
        const Platform::EventToken token = event.Add(std::move(handler));
        // The event is held by reference, which works because these events are static members and
        // outlive the controller.
        unsubscribers_.push_back([&event, token] { event.Remove(token); });
    };
    // A controller without a player (a test world of pools) hears no player.
    if (player != nullptr) {
        keep(Player::OnJump, [this] { OnPlayerJump(); });
        keep(Player::OnShoot, [this](Platform::Vector2 position, const Weapon& weapon) {
            OnPlayerShoot(position, weapon);
        });
        keep(Player::OnKilled, [this] { OnPlayerKilled(); });
    }
    keep(Gameplay::Sunstone::OnCollectedEvent, [this](int value) { OnCollectedCoins(value); });
    keep(ObstacleBase::OnHitEvent, [this](ObstacleType type) { OnObstacleHit(type); });
    keep(ObstacleBase::OnKilledEvent, [this](ObstacleType type) { OnObstacleKilled(type); });
    keep(ObstacleBase::OnKilledFromSunEvent,
         [this](ObstacleType type) { OnObstacleKilledFromSun(type); });
    // The sun stops on the trigger by itself; the run plays the victory and the player
    // celebrates on the level end's cue.
    keep(LevelEnd::OnVictoryTriggered, [this] { PlaySound(victorySound); });
    keep(LevelEnd::OnPlayerVictory, [this] {
        if (player != nullptr) player->OnVictory();
    });
    keep(LevelEnd::OnLevelCompleted, [this] { OnVictory(); });
}

void GameImpl::Unsubscribe() {
    for (const std::function<void()>& unsubscribe : unsubscribers_) unsubscribe();
    // Emptied so that a second call does not remove the same tokens again.
    unsubscribers_.clear();
}

// Runs.

void GameImpl::ReturnPooledObjects() {
    // Each pool is optional. Together these calls take back what the last run left in the world,
    // before the player and the sun are reset.
    if (creaturesPool != nullptr) creaturesPool->ReturnAll();
    if (obstaclesPool != nullptr) obstaclesPool->ReturnAll();
    if (breakdownEffectPools != nullptr) breakdownEffectPools->ReturnAll();
    if (sunstonesPool != nullptr) sunstonesPool->ReturnAll();
    if (bulletsPool != nullptr) bulletsPool->ReturnAll();
    if (explosionPool != nullptr) explosionPool->ReturnAll();
    if (explosionEffectPools != nullptr) explosionEffectPools->ReturnAll();
}

void GameImpl::ResetGame() {
    Game::ResetGame();
    // Changed early, so that a read of the score during the reset returns the stored value and
    // does not measure a half-reset world.
    updateFunction_ = {&GameImpl::UpdateStopped};
    saveMePrice = BASE_SAVE_ME_PRICE;
    coinsEarnedInGame = 0;
    // An offer still open belongs to the run that goes: its answer must not end the next.
    StopListeningForSaveMeDismissed();
    saveMeOffered_ = false;
    offeringSaveMe_ = false;
    SetBannerShown(false);

    ReturnPooledObjects();
    if (lottery != nullptr && lottery->activeInHierarchy()) {
        if (auto* shown = lottery->GetComponent<Lottery>()) shown->Clear();
    }
    if (spawner != nullptr) spawner->gameObject().SetActive(false);
    if (levelEnd != nullptr) levelEnd->gameObject().SetActive(false);

    // The current level needs both the table and the player state; if either is missing, the
    // uncapped values below apply.
    const bool haveLevels = Product::LevelsConfig::instance != nullptr && State() != nullptr;
    if (haveLevels && DifficultyConfig::instance != nullptr) DifficultyConfig::Reset();
    if (haveLevels) {
        baseDistance = LevelsConfig::GetDistanceToCurrentLevel();
        // A level's scores run from baseDistance to maxScore: with a base of 500 and a length
        // worth 300 points, the run starts at 500 and stops at 800.
        maxScore =
            baseDistance +
            static_cast<int>(DISTANCE_TO_SCORE_FACTOR *
                             static_cast<float>(LevelsConfig::GetCurrentLevel().distanceInLevel));
    } else {
        // Without a level table nothing ends the level: the score is not capped.
        baseDistance = 0;
        maxScore = std::numeric_limits<int>::max();
    }
    score_ = baseDistance;

    if (cinematic != nullptr) cinematic->ResetCinematic();
    if (player != nullptr) player->ResetPlayer();
    if (sun != nullptr) sun->Reset();
    completedTutorial = false;

    if (mainCamera != nullptr) {
        Platform::Vector3 local = mainCamera->transform().localPosition();
        // Only x goes back; the camera's other two coordinates stay as they are.
        local.x = 0;
        mainCamera->transform().SetLocalPosition(local);
        if (player != nullptr) mainCamera->SetTarget(&player->transform());
    }
    // Done after the camera has moved, so the scenery is placed by the reset positions at once and
    // not a frame later.
    for (Zelkor::Gameplay::EndlessWorldScroller* scroller : scrollers) scroller->UpdateNow();
    for (Zelkor::Gameplay::Parallaxer* parallaxer : parallaxers) parallaxer->UpdateNow();

    // A run that starts exactly at the best counts as having broken it: the effect and sound would
    // otherwise come with the first point. With best and base both 500 the flag starts true, and
    // OnGameOver still stores the new score. With a best of 650 it starts false and turns at 651.
    highscoreBroken_ =
        State() != nullptr && static_cast<std::int64_t>(State()->Highscore) == baseDistance;
}

void GameImpl::StartNewGame() {
    Game::StartNewGame();
    completedLevel = false;
    GameEngine::PlayGameMusic();
    PlaySound(gameStartSound);
    startScoreFromDistance = 0;
    GameShop::haveNewGun = false;
    GameShop::haveNewSuit = false;

    // The spawner, off since ResetGame, stays off during the tutorial. The level end waits too,
    // because its x depends on startScoreFromDistance, which is known only when TutorialOver runs.
    if (showingTutorial) {
        tutorialJump = false;
        tutorialShoot = false;
        if (levelEnd != nullptr) levelEnd->gameObject().SetActive(false);
        if (dyingFriends != nullptr) dyingFriends->gameObject().SetActive(false);
    } else {
        if (spawner != nullptr) spawner->gameObject().SetActive(true);
        PositionNextTemple();
        if (dyingFriends != nullptr) dyingFriends->Reset();
    }
    if (lottery != nullptr) lottery->SetActive(false);
    if (sky != nullptr) sky->gameObject().SetActive(false);

    if (cinematic != nullptr) cinematic->Play();
    if (player != nullptr) player->Play();
    ReleaseSunLater();

    updateFunction_ = {&GameImpl::UpdateRunning};

    Zelkor::Reporting::EventRecord data = Zelkor::Reporting::BI::GetDataObject();
    if (State() != nullptr) {
        data->Set("level", State()->CurrentLevel);
        data->Set("type", State()->CurrentWeapon);
    }
    Zelkor::Reporting::BI::Event("GameStarted", data);
    SetBannerShown(true);
}

void GameImpl::TutorialOver() {
    // The origin comes first: PositionNextTemple adds it to the level end's x, and score() starts
    // to count from it once showingTutorial falls. A tutorial that ends at x 40 makes the points
    // start from 40.
    if (player != nullptr) startScoreFromDistance = playerX();
    PositionNextTemple();
    if (dyingFriends != nullptr) dyingFriends->Reset();
    showingTutorial = false;
    completedTutorial = true;
    if (spawner != nullptr) spawner->gameObject().SetActive(true);
}

void GameImpl::OnVictory() {
    completedLevel = true;
    if (GameState* state = State()) {
        // Moved on before OnGameOver, so that its save holds the new level; OnGameOver takes one
        // off again for its report.
        state->CurrentLevel += 1;
        state->LastLevel = std::max(state->CurrentLevel, state->LastLevel);
    }
    // The last read may have stopped short of the cap, so a finished level gets its full score
    // outright.
    score_ = maxScore;
    // A level end reached before any read of the score passed the best still breaks it.
    if (State() != nullptr &&
        static_cast<std::int64_t>(score_) > static_cast<std::int64_t>(State()->Highscore)) {
        highscoreBroken_ = true;
    }
    OnGameOver();
}

int GameImpl::NextSaveMePrice(int price) {
    // Prices come out in whole hundreds, rounded down: a price of 300 with a factor of 1.5 would
    // give 4.5, then 4, then 400.
    const float next = static_cast<float>(price) * SAVE_ME_PRICE_INCREASE_FACTOR / 100.0f;
    // Limits the figure before the cast and the final multiplication: 21474836 times 100 is
    // 2147483600, which still fits an int.
    constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max() / 100);
    return static_cast<int>(std::min(next, kLargest)) * 100;
}

void GameImpl::ReleaseSunLater() {
    // A coroutine of this object, so StopAllCoroutines also drops a release still waiting;
    // OnSaveMeActivated therefore calls this only after it.
    StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds(
        [this] {
            if (sun != nullptr) sun->Activate();
        },
        SUN_RELEASE_DELAY_IN_SECONDS));
}

bool GameImpl::CanOfferSaveMe() const {
    // The price is tested for a negative value before the cast, which would turn it into a huge
    // unsigned number. Coins equal to the price are enough.
    return !saveMeOffered_ && isRunning() && UIManager::instance != nullptr &&
           State() != nullptr && saveMePrice >= 0 &&
           State()->Coins >= static_cast<std::uint32_t>(saveMePrice);
}

void GameImpl::OfferSaveMe() {
    // The two flags last for different times: saveMeOffered_ stays set until ResetGame and allows
    // one offer a run, while offeringSaveMe_ is set only as long as the offer is open and marks a
    // pause that must be undone.
    saveMeOffered_ = true;
    offeringSaveMe_ = true;
    // Nothing moves on while the player decides: the sun, the dying runner and the game
    // over's delay all wait on game time. The popup's countdown runs on real time.
    Zelkor::Gameplay::Engine::OnGamePaused();
    // Listening starts before the popup is shown, so that its closing cannot be missed. The
    // UIManager pointer used next was tested in CanOfferSaveMe.
    ListenForSaveMeDismissed();
    UIManager::instance->ShowPopup(Menu::SaveMePopup, std::nullopt, false);
}

void GameImpl::OnSaveMeActivated() {
    // A run that has ended was paid and reported already; it is not brought back.
    if (!hasStarted()) return;
    // Must come before the popup is hidden: its closing would otherwise be taken for a refusal and
    // end the run through OnSaveMeDismissed.
    StopListeningForSaveMeDismissed();
    if (UIManager::instance != nullptr) UIManager::instance->HidePopup(Menu::SaveMePopup, false);
    saveMePrice = NextSaveMePrice(saveMePrice);
    // The runner gets up where the sun caught it, so the run and its score go on from there
    // (back at the start the score would fall below the best it already broke).
    float advance = 0;
    if (player != nullptr) {
        // Read before ResetPlayer, which puts the runner back at the start, and restored after it.
        const Platform::Vector3 caught = player->transform().position();
        player->ResetPlayer();
        player->transform().SetPosition(caught);
        player->StartRunning();
        advance = caught.x - player->PLAYER_STARTING_POSITION.x;
    }
    if (sun != nullptr) {
        sun->Reset();
        // As far behind the runner as at a run's start.
        Platform::Vector3 at = sun->transform().position();
        // Caught at x 250 with a starting x of -5, the runner has an advance of 255, and the sun's
        // reset position moves on by the same 255.
        at.x += advance;
        sun->transform().SetPosition(at);
    }
    updateFunction_ = {&GameImpl::UpdateRunning};
    gameObject().SetActive(true);
    // A game over still due from the fall is dropped; the sun comes back after the same
    // delay as at a run's start.
    StopAllCoroutines();
    ReleaseSunLater();
    // Game time resumes last, when the runner, the sun and its new delay are all in place. The
    // flag makes sure that only a pause made by the offer is undone.
    if (offeringSaveMe_) {
        offeringSaveMe_ = false;
        Zelkor::Gameplay::Engine::OnGameUnpaused();
    }
}

void GameImpl::ListenForSaveMeDismissed() {
    // There is room for one token, so an earlier listener is removed before its token is
    // overwritten.
    StopListeningForSaveMeDismissed();
    saveMeDismissedToken_ =
        UIManager::OnAfterPopupHidden.Add([this](Menu popup) { OnSaveMeDismissed(popup); });
}

void GameImpl::StopListeningForSaveMeDismissed() {
    if (saveMeDismissedToken_ != 0) UIManager::OnAfterPopupHidden.Remove(saveMeDismissedToken_);
    saveMeDismissedToken_ = 0;
}

void GameImpl::OnSaveMeDismissed(Menu popup) {
    // The event is raised for other popups too, and their closing must not end the run.
    if (popup != Menu::SaveMePopup) return;
    StopListeningForSaveMeDismissed();
    // The pause made by OfferSaveMe is lifted before the run is closed. The game over then follows
    // directly, without the delay that OnPlayerKilled uses.
    if (offeringSaveMe_) {
        offeringSaveMe_ = false;
        Zelkor::Gameplay::Engine::OnGameUnpaused();
    }
    OnGameOver();
}

void GameImpl::StopListeningForWinChallengePopup() {
    if (winChallengeToken_ != 0) UIManager::OnAfterPopupHidden.Remove(winChallengeToken_);
    winChallengeToken_ = 0;
}

void GameImpl::OnWinChallengePopupHidden(Menu popup) {
    if (popup != Menu::WinChallengePopup) return;
    StopListeningForWinChallengePopup();
    if (GameEngine::instance != nullptr) {
        // Cleared outright, because the generated challengers have advanced since the popup was
        // set: the beaten one may stand above the best again, and FetchChallenger alone might then
        // keep it.
        GameEngine::instance->challengerId.clear();
        GameEngine::instance->FetchChallenger();
    }
}

void GameImpl::OnGameOver() {
    // Makes the end of a run count once: a delayed call from OnPlayerKilled that arrives after a
    // victory pays and reports nothing more.
    if (!hasStarted()) return;
    Game::OnGameOver();
    GameEngine::PlayMenuMusic();
    GameState* state = State();
    GameEngine* engine = GameEngine::instance;

    // The collected count itself stays undoubled: 12 coins with DoubleCoins give 24 here, while
    // the "coins" field of the report below still says 12.
    const int earned = coinsEarnedInGame * (state != nullptr && state->DoubleCoins ? 2 : 1);
    // When this flag is off, OnCollectedCoins has credited each coin already, and paying here
    // would count them twice.
    if (areCoinsAddedAfterGame && state != nullptr) {
        state->Coins += static_cast<std::uint32_t>(earned);
        state->TotalCoinsEarned += static_cast<std::uint32_t>(earned);
        Product::Social::GameAchievements::GrantCoinsAchievementIfEligible(state->TotalCoinsEarned);
    }

    if (highscoreBroken_ && score_ > 0 && state != nullptr) {
        // The order matters: the old best is copied before it is overwritten, and PostScore reads
        // the new one from the state.
        if (engine != nullptr) engine->previousHighscore = static_cast<int>(state->Highscore);
        state->Highscore = static_cast<std::uint32_t>(score_);
        if (engine != nullptr) engine->PostScore();
    } else {
        // The flag also picks the closing sound, so a run that stored no new best must not keep
        // it. A run that starts with best and base both 0 and ends at 0 is such a case.
        highscoreBroken_ = false;
    }

    if (engine != nullptr && state != nullptr) {
        // A beaten challenger brings the victory popup; when the popup is refused nothing
        // is announced and the next challenger is looked up at once.
        // The popup shows the score beaten: the challengers advance later in this game over.
        const int beaten = engine->challengerScore();
        // challengerScore gives -1 when there is nobody to race, which any best exceeds, so the id
        // has to be tested as well. It has already cleared an id that left the board.
        if (static_cast<std::int64_t>(state->Highscore) > beaten && !engine->challengerId.empty() &&
            Zelkor::UI::InterstitialPopups::SetInterstitialPopup(
                Menu::WinChallengePopup,
                Zelkor::UI::MenuParameters{
                    {GameEngine::CHALLENGER_SCORE_PARAMETER, std::to_string(beaten)}})) {
            StopListeningForWinChallengePopup();
            winChallengeToken_ = UIManager::OnAfterPopupHidden.Add(
                [this](Menu popup) { OnWinChallengePopupHidden(popup); });
            Zelkor::Reporting::EventRecord victory = Zelkor::Reporting::BI::GetDataObject();
            victory->Set("FBID", Zelkor::Social::FacebookManager::CurrentUserId());
            Zelkor::Reporting::BI::Event("FBChallengeVictory", victory);
        } else {
            engine->FetchChallenger();
        }
    }

    if (state != nullptr) {
        // Floored at 0 before the cast, because converting a negative double to an unsigned type
        // is undefined.
        state->MaxSecondsInGame =
            std::max(state->MaxSecondsInGame,
                     static_cast<std::uint32_t>(std::max(0.0, std::trunc(lastGameDuration))));
        state->MaxCoinsInGame =
            std::max(state->MaxCoinsInGame, static_cast<std::uint32_t>(std::max(earned, 0)));
        // The score includes baseDistance, so Xp grows by the whole score and not just by the
        // distance run this time.
        state->Xp += static_cast<std::uint32_t>(std::max(score_, 0));
    }

    if (engine != nullptr && FakeChallengersManager::instance != nullptr) {
        // Comes after the comparison above, so that the player is measured against the score that
        // was there during the run.
        FakeChallengersManager::AdvanceChallengers(engine->leaderboard);
    }
    // One save takes in the coins, best score, level, records and Xp changed above, before an ad
    // or the menu comes up.
    Zelkor::GameStateManager::Save();

    SetBannerShown(false);
    if (state != nullptr && state->Games > GameAds::GAMES_TO_START_STATIC_ADS &&
        lastGameDuration > GameAds::MIN_GAME_TIME_FOR_STATIC_AD) {
        Zelkor::Utils::DebugUtils::Log("Show Interstitial");
        // Through the manager: a paying buyer gets none, the placement's chance applies.
        using Zelkor::Advertising::Ads;
        using Zelkor::Advertising::AdsConfig;
        if (Ads::ShouldShowStaticAd(AdsConfig::Placement::GameOver, false)) {
            Ads::ShowStaticAd(AdsConfig::Placement::GameOver);
        }
    }

    PlaySound(highscoreBroken_ ? highscoreEndGameSound : gameOverSound);
    if (UIManager::instance != nullptr) UIManager::instance->ToggleMenu(Menu::GameOverMenu);
    if (sky != nullptr) sky->gameObject().SetActive(true);

    Zelkor::Reporting::EventRecord data = Zelkor::Reporting::BI::GetDataObject();
    if (state != nullptr) {
        // OnVictory has already moved the level on: after finishing level 3 CurrentLevel is 4, and
        // 3 is reported.
        data->Set("level", completedLevel ? state->CurrentLevel - 1 : state->CurrentLevel);
    }
    data->Set("success", completedLevel);
    data->Set("score", score_);
    data->Set("time", static_cast<std::int32_t>(lastGameDuration));
    data->Set("coins", coinsEarnedInGame);
    if (state != nullptr) data->Set("type", state->CurrentWeapon);
    Zelkor::Reporting::BI::Event("GameOver", data);
}

void GameImpl::ShowLottery() {
    if (lottery == nullptr) return;
    // Switched off first, so that a lottery already on show is activated afresh.
    lottery->SetActive(false);
    lottery->SetActive(true);
}

void GameImpl::PlayLottery() {
    if (lottery == nullptr) return;
    if (auto* shown = lottery->GetComponent<Lottery>()) shown->Play();
}

// Level geometry.

float GameImpl::GetDistanceInCurrentLevel(int score) const {
    // Turns a score back into a length within the level: with a base of 500 and a factor of 2, a
    // score of 620 gives 60.
    return static_cast<float>(score - LevelsConfig::GetDistanceToCurrentLevel()) /
           DISTANCE_TO_SCORE_FACTOR;
}

float GameImpl::GetXOfEndOfLevel() const {
    return DISTANCE_TO_SCORE_FACTOR *
               static_cast<float>(LevelsConfig::GetCurrentLevel().distanceInLevel) +
           startScoreFromDistance;
}

float GameImpl::GetXFromDistanceInLevel(float distanceInLevel) const {
    return DISTANCE_TO_SCORE_FACTOR * distanceInLevel + startScoreFromDistance;
}

void GameImpl::PositionNextTemple() {
    if (levelEnd == nullptr || LevelsConfig::instance == nullptr || State() == nullptr) return;
    // A level end is placed only for a level with a length and another level after it. In a table
    // of 10, level 9 gets one and level 10 does not.
    if (LevelsConfig::GetCurrentLevel().distanceInLevel > 0 &&
        static_cast<std::int64_t>(State()->CurrentLevel) < LevelsConfig::LevelCount()) {
        levelEnd->Reset(GetXOfEndOfLevel());
    }
}

// Events.

void GameImpl::OnPlayerJump() {
    if (showingTutorial) {
        tutorialJump = true;
        // The tutorial ends once the player has both jumped and shot, in either order: whichever
        // comes second calls TutorialOver, here or in OnPlayerShoot.
        if (tutorialShoot) TutorialOver();
    }
    PlaySound(jumpSound);
}

void GameImpl::OnPlayerShoot(Platform::Vector2 position, const Weapon& weapon) {
    // Bullets come from the bullets pool; a controller without one fires nothing.
    if (bulletsPool != nullptr) Gameplay::Bullet::SpawnBullets(position, weapon);
    if (showingTutorial) {
        tutorialShoot = true;
        if (tutorialJump) TutorialOver();
    }
}

void GameImpl::OnPlayerKilled() {
    PlaySound(playerLaserSound);
    // With an offer open no delayed game over is started; the run then ends through
    // OnSaveMeDismissed or goes on through OnSaveMeActivated.
    if (CanOfferSaveMe()) {
        OfferSaveMe();
        return;
    }
    StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds([this] { OnGameOver(); },
                                                               GAME_OVER_DELAY_IN_SECONDS));
}

void GameImpl::OnCollectedCoins(int value) {
    // Counts the plain value in both payment modes, since the game over's report and coin record
    // are built from it.
    coinsEarnedInGame += value;
    if (!areCoinsAddedAfterGame && State() != nullptr) {
        // Paid at once, so doubled at once: the game over doubles only coins it credits.
        const int paid = State()->DoubleCoins ? 2 * value : value;
        State()->Coins += static_cast<std::uint32_t>(paid);
        State()->TotalCoinsEarned += static_cast<std::uint32_t>(paid);
        Product::Social::GameAchievements::GrantCoinsAchievementIfEligible(State()->TotalCoinsEarned);
    }
    PlayRandomSound(sunstoneTakenSounds);
}

GameImpl::SoundFamily GameImpl::SoundFamilyOf(ObstacleType type) {
    // The three obstacle handlers choose sounds by family, so a new type needs a case here;
    // without one it falls to None and is silent.
    switch (type) {
        case ObstacleType::Creature:
            return SoundFamily::Creature;
        case ObstacleType::BigCreature:
            return SoundFamily::BigCreature;
        case ObstacleType::Sunstone:
        case ObstacleType::BigSunstone:
            return SoundFamily::Sunstone;
        case ObstacleType::Wheel:
        case ObstacleType::BigWheel:
        case ObstacleType::SmallWheel:
        case ObstacleType::Box:
        case ObstacleType::BigBox:
            return SoundFamily::Rock;
        case ObstacleType::Plank:
            return SoundFamily::Wood;
        default:
            return SoundFamily::None;
    }
}

void GameImpl::OnObstacleHit(ObstacleType type) {
    switch (SoundFamilyOf(type)) {
        case SoundFamily::Creature:
            PlaySound(creatureHitSound);
            break;
        case SoundFamily::BigCreature:
            PlaySound(bigCreatureHitSound);
            break;
        case SoundFamily::Sunstone:
            PlaySound(sunstoneHitSound);
            break;
        // Rock and wood have no sound for a hit, only for being destroyed.
        default:
            break;
    }
}

void GameImpl::OnObstacleKilled(ObstacleType type) {
    switch (SoundFamilyOf(type)) {
        case SoundFamily::Creature:
            PlayRandomSound(creatureKilledSounds);
            break;
        case SoundFamily::BigCreature:
            PlaySound(bigCreatureKilledSound);
            break;
        case SoundFamily::Sunstone:
            PlaySound(sunstoneDestroyedSound);
            break;
        case SoundFamily::Rock:
            PlaySound(rockKilledSound);
            break;
        case SoundFamily::Wood:
            PlayRandomSound(woodKilledSounds);
            break;
        case SoundFamily::None:
            break;
    }
}

void GameImpl::OnObstacleKilledFromSun(ObstacleType type) {
    // Unlike OnObstacleKilled this is silent outside a moving run, so obstacles the sun reaches
    // after the end make no sound.
    if (!isRunning()) return;
    switch (SoundFamilyOf(type)) {
        case SoundFamily::Creature:
            PlaySound(creatureLaserSound);
            break;
        case SoundFamily::BigCreature:
            PlaySound(bigCreatureLaserSound);
            break;
        case SoundFamily::Sunstone:
            PlaySound(sunstoneDestroyedSound);
            break;
        case SoundFamily::Rock:
            PlaySound(rockLaserSound);
            break;
        case SoundFamily::Wood:
            PlaySound(woodLaserSound);
            break;
        case SoundFamily::None:
            break;
    }
}

void GameImpl::PlaySound(const Zelkor::Audio::AdjustableAudioClip& sound) {
    // A sound without a clip is allowed and skipped, so callers need not test their fields.
    if (sound.clip == nullptr) return;
    Zelkor::Audio::AudioManager::PlayClip(sound);
}

void GameImpl::PlayRandomSound(const std::vector<Zelkor::Audio::AdjustableAudioClip>& sounds) {
    // There must be an entry to draw from. The chosen one goes through PlaySound, so an entry
    // without a clip is skipped as well.
    if (sounds.empty()) return;
    PlaySound(Zelkor::Utils::RandomUtils::ChooseRandom(sounds));
}

}  // namespace Product
