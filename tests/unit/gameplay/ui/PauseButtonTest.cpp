#include <gtest/gtest.h>

#include "RunControlsWorld.h"
#include "gameplay/Engine.h"
#include "gameplay/ui/AnimatedPauseButton.h"
#include "gameplay/ui/PauseButton.h"
#include "platform/canvas/Button.h"
#include "platform/render/Animator.h"

using Zelkor::Gameplay::Engine;
using Zelkor::Gameplay::UI::AnimatedPauseButton;
using Zelkor::Gameplay::UI::PauseButton;

namespace {

// A run in the in-run menu, with the pause button on an overlay that stays on screen in
// both menus.
class PauseButtonTest : public RunControlsTest::RunControlsWorld {
protected:
    PauseButtonTest() {
        Screen(Menu::GameGuiMenu);
        Screen(Menu::PauseMenu);
        run->StartNewGame();
        manager->MoveMenuIn(Menu::GameGuiMenu);
    }

    // Adds the button (a plain or an animated one) on a new overlay object.
    template <class T>
    T& MakeButton() {
        GameObject* object = GameObject::Create("PauseOverlay", canvasObject);
        object->SetActive(false);
        object->AddComponent<Platform::Button>();
        if constexpr (std::is_same_v<T, AnimatedPauseButton>) {
            animator = &object->AddComponent<Platform::Animator>();
            Platform::Animator::State idle;
            idle.name = "Idle";
            animator->AddState(std::move(idle));
            animator->AddBool("Paused");
        }
        T& pause = object->AddComponent<T>();
        pause.pauseMenu = Menu::PauseMenu;
        pause.gameMenu = Menu::GameGuiMenu;
        object->SetActive(true);
        Frames(1);
        return pause;
    }
    void Press(PauseButton& pause) { pause.GetComponent<Platform::Button>()->Click(); }

    Platform::Animator* animator = nullptr;
};

}  // namespace

TEST_F(PauseButtonTest, PausingShowsThePauseMenuAndResumingWaitsForTheInRunMenu) {
    PauseButton& pause = MakeButton<PauseButton>();
    manager->MOVE_OUT_TIME = 0.5f;
    manager->MOVE_IN_TIME = 0.3f;

    Press(pause);
    EXPECT_EQ(manager->currentMenu, Menu::PauseMenu);
    EXPECT_TRUE(Shown(Menu::PauseMenu));
    EXPECT_EQ(TimeScale(), 0);
    Settle();
    EXPECT_EQ(TimeScale(), 0);

    // The in-run menu comes back at once; the world moves 0.8 real seconds later.
    Press(pause);
    EXPECT_EQ(manager->currentMenu, Menu::GameGuiMenu);
    Frames(47);  // 0.783 s
    EXPECT_EQ(TimeScale(), 0);
    Frames(2);  // 0.817 s
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(RunExists());
    EXPECT_EQ(manager->currentMenu, Menu::GameGuiMenu);
}

TEST_F(PauseButtonTest, WithoutTheDelayResumingIsImmediate) {
    PauseButton& pause = MakeButton<PauseButton>();
    pause.shouldDelayUnpause = false;
    EXPECT_TRUE(pause.TogglePause());
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(pause.TogglePause());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(manager->currentMenu, Menu::GameGuiMenu);
}

TEST_F(PauseButtonTest, TogglePauseTellsWhetherTheGameWasRunning) {
    PauseButton& pause = MakeButton<PauseButton>();
    EXPECT_TRUE(pause.TogglePause());
    EXPECT_FALSE(pause.TogglePause());
    Settle();
    EXPECT_TRUE(pause.TogglePause());
}

TEST_F(PauseButtonTest, PauseAndUnpauseLeaveTheirMenuInPlaceWhenItIsCurrent) {
    PauseButton& pause = MakeButton<PauseButton>();
    manager->ToggleMenu(Menu::PauseMenu);
    Settle();
    const std::vector<Menu> history = manager->menuBreadcrumbs;

    // Toggling to the current menu would go back; the button must not.
    pause.Pause();
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::PauseMenu);
    EXPECT_EQ(manager->menuBreadcrumbs, history);
    EXPECT_EQ(TimeScale(), 0);

    manager->ToggleMenu(Menu::GameGuiMenu);
    Settle();
    pause.Unpause();
    Settle();
    EXPECT_EQ(manager->currentMenu, Menu::GameGuiMenu);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PauseButtonTest, TheAnimatedButtonShowsThePauseState) {
    AnimatedPauseButton& pause = MakeButton<AnimatedPauseButton>();
    EXPECT_EQ(pause.animatorComponent, animator);
    EXPECT_FALSE(animator->GetBool("Paused"));

    Press(pause);
    EXPECT_TRUE(animator->GetBool("Paused"));
    Press(pause);
    EXPECT_FALSE(animator->GetBool("Paused"));
    Settle();

    // Pauses and resumes from elsewhere (the back key, the application going away).
    Engine::OnGamePaused();
    EXPECT_TRUE(animator->GetBool("Paused"));
    Engine::OnGameUnpaused();
    EXPECT_FALSE(animator->GetBool("Paused"));

    // Hidden, it stops following; shown again, it catches up with the time scale.
    pause.gameObject().SetActive(false);
    Engine::OnGamePaused();
    EXPECT_FALSE(animator->GetBool("Paused"));
    pause.gameObject().SetActive(true);
    EXPECT_TRUE(animator->GetBool("Paused"));
}
