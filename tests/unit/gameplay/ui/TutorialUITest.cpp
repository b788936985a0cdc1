#include <gtest/gtest.h>

#include <string>

#include "RunControlsWorld.h"
#include "gameplay/ui/GameRestarter.h"
#include "gameplay/ui/GameStarter.h"
#include "gameplay/ui/product/TutorialUI.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/Weapon.h"
#include "platform/render/Animator.h"

using Product::Gameplay::Player;
using Product::UI::TutorialUI;
using Zelkor::Gameplay::UI::GameRestarter;
using Zelkor::Gameplay::UI::GameStarter;

namespace {

// The in-run menu starts runs and draws the tutorial overlay as a shared part behind it,
// so the overlay is shown again (and asked again) on every draw. The main menu resets the
// game between runs. Two games show the tutorial, after an introduction of half a second.
class TutorialUITest : public RunControlsTest::RunControlsWorld {
protected:
    static constexpr const char* kOverlay = "TutorialOverlay";

    TutorialUITest() {
        Part(kOverlay, [](GameObject& root) {
            Platform::Animator& animator = root.AddComponent<Platform::Animator>();
            Platform::Animator::State intro;
            intro.name = "Intro";
            intro.duration = 0.5f;
            animator.AddState(std::move(intro));
            GameObject::Create("Jump", &root);
            GameObject::Create("Shoot", &root);
            TutorialUI& tutorial = root.AddComponent<TutorialUI>();
            tutorial.GAMES_TO_SHOW_TUTORIAL = 2;
            tutorial.delay = 0.5f;
        });
        Screen(Menu::GameGuiMenu, [](GameObject& root) { root.AddComponent<GameStarter>(); },
               {kOverlay});
        Screen(Menu::PauseMenu);
        Screen(Menu::GameOverMenu);
        Screen(Menu::MainMenu, [](GameObject& root) { root.AddComponent<GameRestarter>(); });
    }

    void Go(Menu menu) {
        manager->ToggleMenu(menu);
        Settle();
    }
    // A run from the main menu (through the restarter, as between real runs).
    void StartRun() {
        Go(Menu::MainMenu);
        Go(Menu::GameGuiMenu);
        ASSERT_TRUE(RunExists());
    }
    void PauseAndResume() {
        Go(Menu::PauseMenu);
        Go(Menu::GameGuiMenu);
    }
    void EndRun() {
        run->OnGameOver();
        Settle();
    }

    GameObject* Overlay() const { return LoadedPart(kOverlay); }
    bool OverlayShown() const { return Overlay() != nullptr && Overlay()->activeSelf(); }
    bool HintShown(const char* name) const { return Overlay()->FindChild(name)->activeSelf(); }
    // "JS", "J-", "-S" or "--": which hints show.
    std::string Hints() const {
        return std::string(HintShown("Jump") ? "J" : "-") + (HintShown("Shoot") ? "S" : "-");
    }
    TutorialUI& Tutorial() const { return *Overlay()->GetComponent<TutorialUI>(); }

    static void Jump() { Player::OnJump.Raise(); }
    static void Shoot() {
        const Product::Weapon weapon;
        Player::OnShoot.Raise(Platform::Vector2{0, 0}, weapon);
    }
};

}  // namespace

TEST_F(TutorialUITest, TheHintsWaitForTheIntroductionThenLeaveOneByOne) {
    StartRun();
    ASSERT_TRUE(OverlayShown());
    EXPECT_TRUE(run->showingTutorial);
    EXPECT_EQ(Tutorial().animatorComponent, Overlay()->GetComponent<Platform::Animator>());

    // Settle() ran 1.5 s: the introduction is over, the hints show, the animator stopped.
    EXPECT_EQ(Hints(), "JS");
    EXPECT_FALSE(Tutorial().animatorComponent->enabled());

    Jump();
    EXPECT_EQ(Hints(), "-S");
    Jump();
    EXPECT_EQ(Hints(), "-S");

    // Shown again during the tutorial (after a pause), it goes on at once where it was.
    PauseAndResume();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Hints(), "-S");
    Shoot();
    EXPECT_EQ(Hints(), "--");
}

TEST_F(TutorialUITest, DuringTheIntroductionTheHintsAreHiddenAndThePlayerIsNotHeard) {
    Go(Menu::MainMenu);
    manager->ToggleMenu(Menu::GameGuiMenu);
    Frames(2);
    EXPECT_EQ(Hints(), "--");
    EXPECT_TRUE(Tutorial().animatorComponent->enabled());
    Jump();
    Seconds(0.6);
    EXPECT_EQ(Hints(), "JS");
}

TEST_F(TutorialUITest, AnOverlayShownAgainWithBothHintsGoneShowsBothAgain) {
    StartRun();
    Jump();
    Shoot();
    ASSERT_EQ(Hints(), "--");
    // The run controller has not ended the tutorial (it was told nothing here).
    PauseAndResume();
    EXPECT_EQ(Hints(), "JS");
}

TEST_F(TutorialUITest, TwoGamesShowTheTutorialAndTheThirdDoesNot) {
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        StartRun();
        ASSERT_EQ(state->Games, static_cast<unsigned>(game));
        const bool tutorial = game <= 2;
        EXPECT_EQ(OverlayShown(), tutorial);
        EXPECT_EQ(run->showingTutorial, tutorial);
        // Within its run the decision holds after a pause too.
        PauseAndResume();
        EXPECT_EQ(OverlayShown(), tutorial);
        if (tutorial) run->TutorialOver();
        EndRun();
    }
}

TEST_F(TutorialUITest, OnceCompletedInARunItDoesNotStartAgainInThatRun) {
    StartRun();
    run->TutorialOver();
    EXPECT_TRUE(run->completedTutorial);
    PauseAndResume();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(run->showingTutorial);
    PauseAndResume();
    EXPECT_FALSE(OverlayShown());
}

TEST_F(TutorialUITest, TheHiddenOverlayHearsNoJumps) {
    StartRun();
    const std::size_t jumpListeners = Player::OnJump.Count();
    const std::size_t shootListeners = Player::OnShoot.Count();
    Go(Menu::PauseMenu);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Player::OnJump.Count(), jumpListeners - 1);
    EXPECT_EQ(Player::OnShoot.Count(), shootListeners - 1);
    Go(Menu::GameGuiMenu);
    EXPECT_EQ(Player::OnJump.Count(), jumpListeners);
    EXPECT_EQ(Player::OnShoot.Count(), shootListeners);
}

TEST_F(TutorialUITest, ATutorialLeftUnfinishedDoesNotHoldTheNextRunsAfterTheLastTutorialGame) {
    // Two tutorial runs that end before the player has both jumped and shot.
    for (int game = 1; game <= 2; ++game) {
        StartRun();
        Jump();
        EXPECT_TRUE(run->showingTutorial);
        EndRun();
    }
    // The third run has no overlay, and so no tutorial mode either.
    StartRun();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(run->showingTutorial);
}

TEST_F(TutorialUITest, APlayerWhoFinishesDuringTheIntroductionIsShownNoHints) {
    Go(Menu::MainMenu);
    manager->ToggleMenu(Menu::GameGuiMenu);
    for (int i = 0; i < 40 && !run->showingTutorial; ++i) Seconds(0.02);
    ASSERT_TRUE(run->showingTutorial);
    // Both actions before the hints come up end the tutorial.
    Jump();
    Shoot();
    run->TutorialOver();
    Settle();
    EXPECT_FALSE(OverlayShown());
}
