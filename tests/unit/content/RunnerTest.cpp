#include <gtest/gtest.h>

#include <any>

#include "ContentSceneSupport.h"
#include "content/PlayerBuilder.h"
#include "content/menus/SaveMePopupTemplate.h"
#include "economy/GameShop.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/Obstacle.h"
#include "gameplay/world/ObstacleType.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/PlayerDying.h"
#include "gameplay/world/PlayerRunning.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/SunCollider.h"
#include "gameplay/world/Sunstone.h"
#include "platform/canvas/NamedControls.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "utils/ScreenConfig.h"

namespace ContentScenes {

using Product::Gameplay::ObstacleType;
using Product::Gameplay::Player;

// The main scene's runner with the scene's tuning, on its ground and against its
// obstacles. The runs start through the in-run menu, which starts them through the run
// controller's StartNewGame; the first run of the player state is the tutorial, so no
// constructs come in the way of the obstacles the tests place.
class RunnerTest : public MainSceneWorld {
protected:
    Player& Runner() { return *game->player; }
    float X() { return Runner().transform().position().x; }
    float Y() { return Runner().transform().position().y; }

    // Starts a run and waits for the runner's opening move to end; the sun is held back.
    void Run() {
        StartRun();
        game->sun->velocity = {0, 0};
        Seconds(1.5);
        ASSERT_EQ(Runner().state, &Player::Running::state());
    }

    // An obstacle of `type` from the run's pool, standing on the ground at `x`.
    Platform::GameObject* Place(ObstacleType type, float x, float y) {
        auto* obstacle = game->obstaclesPool->Borrow<Product::Gameplay::Obstacle>(
            {std::any(Platform::Vector2{x, y}), std::any(1.0f), std::any(type)});
        return obstacle != nullptr ? &obstacle->gameObject() : nullptr;
    }

    // A touch on the left half of the screen held for `seconds`.
    void HoldLeft(double seconds) {
        const Platform::Vector2 center = Zelkor::ScreenConfig::SCREEN_CENTER();
        const Platform::Vector2 at{center.x * 0.5f, center.y};
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, at});
        Seconds(seconds);
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, at});
        Frames(1);
    }

    // Runs until the runner is within `distance` of `x`, at most `seconds`.
    void RunUntilNear(float x, float distance, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && X() < x - distance; ++i) {
            Frames(1);
        }
    }
};

// The wheel's motor carries the runner right at its top speed, on the ground, with the
// camera ahead of it.
TEST_F(RunnerTest, TheMotorCarriesTheRunnerRightAlongTheGround) {
    Run();
    const float start = X();
    Seconds(3);
    const float speed = (X() - start) / 3;
    EXPECT_GT(speed, Runner().MAX_RUNNING_SPEED * 0.8f);
    EXPECT_LE(speed, Runner().MAX_RUNNING_SPEED * 1.05f);
    EXPECT_NEAR(Y(), 0, 0.15f);
    EXPECT_TRUE(Runner().isGrounded());
    Platform::GameObject* wheel = Platform::GameObject::Find(Content::PlayerBuilder::kWheelName);
    ASSERT_NE(wheel, nullptr);
    EXPECT_NEAR(wheel->transform().position().x, X(), 0.1f);
    EXPECT_GT(game->mainCamera->transform().position().x, X());
    // The body reaches down to the feet: whatever stands in front on the ground meets it.
    auto* box = Runner().GetComponent<Platform::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->bounds().min().y, Y(), 0.05f);
}

// A fixed box (1 high) in the way stops a runner that does nothing, who climbs it at a
// touch; a jump clears a box (0.8 high) before the runner reaches it.
TEST_F(RunnerTest, AFixedBoxStopsTheRunnerWhoClimbsItAndJumpsTheNext) {
    Run();
    const float wallX = X() + 6;
    Place(ObstacleType::FixedBox, wallX, 0.5f);
    Seconds(3);
    EXPECT_LT(X(), wallX) << "the fixed box holds the runner back";
    EXPECT_TRUE(Runner().isPushing());

    HoldLeft(0.4);
    Seconds(1);
    EXPECT_GT(X(), wallX + 0.5f) << "the climb took the runner over the fixed box";

    const float boxX = X() + 8;
    Place(ObstacleType::Box, boxX, 0.4f);
    RunUntilNear(boxX, 1.6f, 3);
    HoldLeft(0.3);
    Seconds(1.2);
    EXPECT_GT(X(), boxX + 0.5f) << "the jump cleared the box";
    EXPECT_TRUE(Runner().isGrounded());
}

// A run after the tutorial: the score follows the runner's distance from the start, the
// temple stands at the level's end and the spawner lays out constructs ahead.
TEST_F(RunnerTest, ALaterRunScoresTheDistanceAndPlacesTheTempleAtTheLevelsEnd) {
    state->Games = 3;
    StartRun();
    game->sun->velocity = {0, 0};
    Seconds(4);
    const int score = game->score();
    EXPECT_GT(score, 5);
    EXPECT_EQ(score, static_cast<int>(X()));
    ASSERT_TRUE(game->levelEnd->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(game->levelEnd->transform().position().x, game->GetXOfEndOfLevel());
    EXPECT_TRUE(game->spawner->gameObject().activeInHierarchy());
    int laidOut = 0;
    for (const auto* pool : {game->obstaclesPool, game->creaturesPool, game->sunstonesPool}) {
        laidOut += ActiveCount(*pool);
    }
    EXPECT_GT(laidOut, 0);
}

// A runner held up by a pillar it does not climb is caught by the sun: it dies, and the
// run ends in the game over.
TEST_F(RunnerTest, TheSunCatchesARunnerThatIsHeldUpAndTheRunEnds) {
    StartRun();
    Place(ObstacleType::InertPillarLarge, X() + 2.5f, 1.0f);
    for (int i = 0; i < 60 * 15 && !Runner().destroyed; ++i) Frames(1);
    ASSERT_TRUE(Runner().destroyed) << "the sun did not reach the runner";
    EXPECT_EQ(Runner().state, &Player::Dying::state());
    EXPECT_TRUE(game->hasStarted()) << "the run goes on a moment";
    // Without the gems for it, no save-me is offered.
    EXPECT_FALSE(game->offeringSaveMe());
    Seconds(Product::GameImpl::GAME_OVER_DELAY_IN_SECONDS + 1);
    EXPECT_FALSE(game->hasStarted());
    EXPECT_EQ(Zelkor::UI::UIManager::instance->currentMenu, Zelkor::UI::Menu::GameOverMenu);
    EXPECT_FALSE(Zelkor::UI::UIManager::instance->IsPopupShown(Zelkor::UI::Menu::SaveMePopup));
}

// A runner held up by a pillar, with gems to spend, caught by the sun: the save-me popup
// comes over the in-run menu with the game held still under it.
class SaveMeRunTest : public RunnerTest {
protected:
    using Menu = Zelkor::UI::Menu;

    void CaughtWithGems() {
        state->Coins = 5000;
        StartRun();
        HoldUp();
        WaitForTheSun();
        ASSERT_TRUE(game->offeringSaveMe());
        Seconds(1);  // the popup moves in
        ASSERT_TRUE(Menus().IsPopupShown(Menu::SaveMePopup));
    }
    void WaitForTheSun() {
        for (int i = 0; i < 60 * 15 && !Runner().destroyed; ++i) Frames(1);
        ASSERT_TRUE(Runner().destroyed) << "the sun did not reach the runner";
    }
    static Zelkor::UI::UIManager& Menus() { return *Zelkor::UI::UIManager::instance; }
    // A tap on the control called `name`, as a finger would.
    void Tap(const std::string& name) {
        std::vector<Platform::Vector2> at = Platform::NamedControls::Pressable(runtime, name);
        ASSERT_EQ(at.size(), 1u) << name;
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, at[0]});
        Frames(1);
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, at[0]});
        Frames(1);
    }
    static std::size_t GameOvers() {
        std::size_t count = 0;
        for (const auto& event : Zelkor::Reporting::BI::eventsQueue) {
            if (event->Get("event").ToString() == "GameOver") ++count;
        }
        return count;
    }
    float SunX() const { return game->sun->transform().position().x; }
    void EndedOnceUnpaid() {
        EXPECT_FALSE(game->hasStarted());
        EXPECT_FALSE(game->offeringSaveMe());
        EXPECT_EQ(Platform::Time::timeScale(), 1);
        Seconds(3);
        EXPECT_FALSE(Menus().IsPopupShown(Menu::SaveMePopup));
        EXPECT_EQ(Menus().currentMenu, Menu::GameOverMenu);
        EXPECT_EQ(GameOvers(), 1u);
        EXPECT_EQ(state->Coins, 5000u + static_cast<std::uint32_t>(game->coinsEarnedInGame));
        EXPECT_EQ(state->TotalCoinsSpent, 0u);
        EXPECT_EQ(state->Xp, static_cast<std::uint32_t>(game->score()));
    }
    // A pillar the runner does not climb just ahead (the sun takes it with the runner).
    void HoldUp() { Place(ObstacleType::InertPillarLarge, X() + 2.5f, 1.0f); }
    bool SunOut() const { return game->sun->gameObject().activeSelf(); }
};

TEST_F(SaveMeRunTest, WhileTheOfferIsUpNothingMovesOn) {
    CaughtWithGems();
    EXPECT_EQ(Platform::Time::timeScale(), 0);
    const float x = X(), sun = SunX();
    Seconds(3);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FLOAT_EQ(SunX(), sun);
    EXPECT_TRUE(game->hasStarted());
    EXPECT_EQ(GameOvers(), 0u);
    EXPECT_EQ(Menus().currentMenu, Menu::GameGuiMenu);
}

// Paid: the runner gets up where it was caught, the sun goes the start's gap behind it and
// comes back after the start's delay. Held up again, the runner is caught again, and now
// the run ends (the offer comes once a run).
TEST_F(SaveMeRunTest, PayingRunsOnUntilTheSunComesBackAndEndsTheRun) {
    CaughtWithGems();
    const float caughtX = X();
    Tap("SaveMeButton");
    EXPECT_EQ(state->Coins, 4000u);
    EXPECT_EQ(game->saveMePrice, 1800);
    EXPECT_FALSE(game->offeringSaveMe());
    EXPECT_EQ(Platform::Time::timeScale(), 1);
    EXPECT_FALSE(Runner().destroyed);
    EXPECT_EQ(Runner().state, &Player::Running::state());
    EXPECT_NEAR(X(), caughtX, 0.1f);
    Platform::GameObject* wheel = Platform::GameObject::Find(Content::PlayerBuilder::kWheelName);
    ASSERT_NE(wheel, nullptr);
    EXPECT_NEAR(wheel->transform().position().x, X(), 0.2f);
    EXPECT_FALSE(SunOut());
    EXPECT_NEAR(SunX(), caughtX - (Runner().PLAYER_STARTING_POSITION.x -
                                   Product::Gameplay::SunCollider::RESET_X),
                0.1f);
    HoldUp();
    Seconds(1);
    EXPECT_FALSE(Menus().IsPopupShown(Menu::SaveMePopup));
    EXPECT_EQ(Menus().currentMenu, Menu::GameGuiMenu);
    EXPECT_GT(X(), caughtX + 0.5f) << "the runner runs on";

    Seconds(Product::GameImpl::SUN_RELEASE_DELAY_IN_SECONDS - 1.2);
    EXPECT_FALSE(SunOut());
    Seconds(0.4);
    EXPECT_TRUE(SunOut());
    WaitForTheSun();
    EXPECT_FALSE(game->offeringSaveMe());
    Seconds(Product::GameImpl::GAME_OVER_DELAY_IN_SECONDS + 1);
    EXPECT_FALSE(game->hasStarted());
    EXPECT_EQ(Menus().currentMenu, Menu::GameOverMenu);
    EXPECT_FALSE(Menus().IsPopupShown(Menu::SaveMePopup));
    EXPECT_EQ(GameOvers(), 1u);
    EXPECT_EQ(state->Coins, 4000u + static_cast<std::uint32_t>(game->coinsEarnedInGame));
}

// Declined, or left until its countdown runs out: the run ends at once, once, unpaid.
TEST_F(SaveMeRunTest, NoThanksEndsTheRunOnce) {
    CaughtWithGems();
    Tap("NoThanksButton");
    Seconds(1);
    EndedOnceUnpaid();
}

TEST_F(SaveMeRunTest, TheCountdownRunningOutEndsTheRunOnce) {
    CaughtWithGems();
    Seconds(Content::Menus::SaveMePopupTemplate::kCountdownSeconds - 1.5);
    EXPECT_TRUE(game->hasStarted());
    EXPECT_TRUE(Menus().IsPopupShown(Menu::SaveMePopup));
    Seconds(1.5);
    EndedOnceUnpaid();
}

}  // namespace ContentScenes

namespace ContentScenes {

using RunnerOutfitTest = SceneWorld;

// Before its first run the runner already wears the player's suit and holds its weapon,
// the other guns hidden.
TEST_F(RunnerOutfitTest, AtLaunchTheRunnerWearsTheCurrentSuitAndHoldsTheCurrentWeapon) {
    state->CurrentSuit = Product::GameShop::ProductId("suitninja");
    state->CurrentWeapon = Product::GameShop::ProductId("suncannon");
    runtime.LoadScene(Content::MainScene::kName);
    Player* runner = Product::GameImpl::instance->player;
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->weaponConfig.name, "cannon");
    EXPECT_FALSE(runner->weaponConfig.bullet.empty());
    auto* skeleton = runner->GetComponent<Platform::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->skeleton()->skinName(), "Ninja");
    for (const Platform::Skeleton::Slot& slot : skeleton->skeleton()->slots()) {
        if (slot.name().rfind("weapon_", 0) != 0) continue;
        EXPECT_EQ(slot.color.a, slot.name() == "weapon_cannon" ? 1.0f : 0.0f) << slot.name();
    }
}

}  // namespace ContentScenes

namespace ContentScenes {

// Sunstones in the runner's way pay once and go; sunstones shot to pieces stay out of its
// way.
TEST_F(RunnerTest, SunstonesInTheWayPayAndDoNotHoldTheRunnerUp) {
    Run();
    const std::uint32_t coins = state->Coins;
    auto* gem = game->sunstonesPool->Borrow<Product::Gameplay::Sunstone>(
        {std::any(Platform::Vector2{X() + 3, 0.3f}), std::any(1.0f),
         std::any(ObstacleType::Sunstone)});
    ASSERT_NE(gem, nullptr);
    auto* shot = game->sunstonesPool->Borrow<Product::Gameplay::Sunstone>(
        {std::any(Platform::Vector2{X() + 6, 0.3f}), std::any(1.0f),
         std::any(ObstacleType::Sunstone)});
    ASSERT_NE(shot, nullptr);
    shot->OnHit(1000, nullptr);
    ASSERT_TRUE(shot->destroyed);
    const float shotAt = shot->transform().position().x;
    const float start = X();
    Seconds(2);
    EXPECT_FLOAT_EQ(shot->transform().position().x, shotAt) << "the runner passed through it";
    EXPECT_EQ(state->Coins, coins + static_cast<std::uint32_t>(gem->value));
    EXPECT_FALSE(gem->gameObject().activeInHierarchy()) << "taken, it went back to its pool";
    EXPECT_GT(X() - start, Runner().MAX_RUNNING_SPEED * 2 * 0.8f) << "nothing held it up";
}

}  // namespace ContentScenes
